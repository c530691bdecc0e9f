// The board, its rows and pawns: geometry, selection bookkeeping, commits, pictures, the
// failures of picture loading, the game the board shows and the focus frame it draws.
#include "TestSupport.h"
#include "board/CadreFocus.h"
#include "board/ObjNim.h"
#include "platform/io/Exceptions.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <memory>

using testing_support::ProgramDir;

namespace {

// The expected picture is read by Qt straight from the program's directory, without the platform's
// Bitmap, so the comparison does not lean on the code under test.
QImage fichier(const ProgramDir& dir, const char* name) {
    return QImage(dir.path() + QStringLiteral("res/") + QLatin1String(name));
}

// Each test holds its board in a local unique_ptr, so the board goes before the fixture's parent
// widget, which would otherwise delete it as its child a second time.
class Board : public ::testing::Test {
protected:
    std::unique_ptr<Tplateau1> build(int n, int forme = 2) {
        return std::make_unique<Tplateau1>(&parent, n, forme);
    }
    // Rows and pawns are numbered from 1, and row n holds 2n - 1 pawns.
    static TAllum& pion(TPlateau& p, int ligne, int i) { return *p.Lignes[ligne]->Allums[i]; }
    // The point (16, 16) is the middle of a 32 x 32 pawn.
    static void clic(TAllum& a) { QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(16, 16)); }

    ProgramDir dir;
    QWidget parent;
};

TEST_F(Board, GeometryOfThreeAndNineRows) {
    struct Cas {
        int n, width, height;
        std::vector<QRect> lignes; // row 1, 2, ..., checked where given
    };
    // The board is 100 pixels wide per row and 50 high per row, plus 100. Row i starts at y = 50i
    // and is 42 pixels wide per pawn, plus 10: row 3 has 5 pawns, so 5 * 42 + 10 = 220. Its left
    // edge is 151 - 110 = 41.
    const Cas cas[] = {
        {3, 300, 250, {QRect(125, 50, 52, 41), QRect(83, 100, 136, 41), QRect(41, 150, 220, 41)}},
        {9, 900, 550, {QRect(425, 50, 52, 41)}},
    };
    for (const Cas& c : cas) {
        auto p = build(c.n);
        EXPECT_EQ(p->geometry(), QRect(0, 28, c.width, c.height)) << c.n;
        for (size_t i = 0; i < c.lignes.size(); ++i)
            EXPECT_EQ(p->Lignes[i + 1]->geometry(), c.lignes[i]) << c.n << " row " << i + 1;
        // Every row centred one pixel right of the board's middle.
        for (int i = 1; i <= c.n; ++i)
            EXPECT_EQ(p->Lignes[i]->x() + p->Lignes[i]->width() / 2, c.n * 50 + 1);
    }
    auto p = build(9);
    EXPECT_EQ(p->Lignes[9]->geometry(), QRect(89, 450, 724, 41));
    // Pawns follow each other every 42 pixels from x = 10, so the 17th is at 10 + 16 * 42 = 682.
    EXPECT_EQ(pion(*p, 9, 17).geometry(), QRect(682, 5, 32, 32));
    EXPECT_EQ(pion(*p, 1, 1).geometry(), QRect(10, 5, 32, 32));
    EXPECT_EQ(p->Lignes[1]->bevelOuter(), platform::Bevel::Lowered);
    EXPECT_EQ(p->Lignes[1]->bevelInner(), platform::Bevel::Raised);
    EXPECT_EQ(p->bevelInner(), platform::Bevel::Lowered);
    EXPECT_EQ(p->bevelOuter(), platform::Bevel::None);
}

TEST_F(Board, NewBoardShowsFreePawnsOfColourSetTwo) {
    auto p = build(5);
    EXPECT_EQ(p->Couleur(), 2);
    EXPECT_EQ(p->LigneSel, nullptr);
    EXPECT_EQ(p->NbClics, 0);
    EXPECT_EQ(pion(*p, 3, 2).picture().image(), fichier(dir, "boule_bleue.bmp"));
    EXPECT_TRUE(pion(*p, 3, 2).isVisibleTo(p.get()));
    clic(pion(*p, 3, 2));
    EXPECT_EQ(pion(*p, 3, 2).picture().image(), fichier(dir, "boule_rouge.bmp"));
}

// LigneSel and NbClics follow the clicks, not the pawns still selected, so a commit cannot rely on
// the count: it must look at the states.
TEST_F(Board, SelectionBookkeeping) {
    auto p = build(5);
    clic(pion(*p, 4, 1));
    EXPECT_EQ(p->LigneSel, p->Lignes[4]);
    EXPECT_EQ(p->NbClics, 1);
    clic(pion(*p, 4, 2));
    clic(pion(*p, 4, 3));
    EXPECT_EQ(p->NbClics, 3);
    // Another row: the first row's pawns are free again, the count restarts.
    clic(pion(*p, 2, 1));
    EXPECT_EQ(p->LigneSel, p->Lignes[2]);
    EXPECT_EQ(p->NbClics, 1);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(pion(*p, 4, i).Etat, eaLibre);
    EXPECT_EQ(pion(*p, 2, 1).Etat, eaSelectionne);
    // Unselecting does not lower the count, and validates nothing.
    clic(pion(*p, 2, 1));
    EXPECT_EQ(pion(*p, 2, 1).Etat, eaLibre);
    EXPECT_EQ(p->NbClics, 1);
    // With no pawn selected the commit fails, and the colour set stays 2 although 1 was asked for.
    EXPECT_FALSE(p->ValiderSelection(1));
    EXPECT_EQ(p->Couleur(), 2);
}

TEST_F(Board, CommitTakesSelectedPawnsAndKeepsTheSelectionRow) {
    auto p = build(3);
    clic(pion(*p, 3, 2));
    clic(pion(*p, 3, 3));
    // Kept from before the commit, to show that a pawn left on the board is not redrawn by it.
    const QImage avant = pion(*p, 3, 1).picture().image();
    EXPECT_TRUE(p->ValiderSelection(1));
    EXPECT_EQ(p->Couleur(), 1);
    EXPECT_EQ(pion(*p, 3, 2).Etat, eaRetire);
    EXPECT_FALSE(pion(*p, 3, 2).isVisibleTo(p.get()));
    EXPECT_TRUE(pion(*p, 3, 2).picture().isEmpty());
    EXPECT_EQ(p->Lignes[3]->NbRestants(), 3);
    // The other pawns change colour set only at the next loading of the pictures.
    EXPECT_EQ(pion(*p, 3, 1).picture().image(), avant);
    // The shape is the same as before; only the colour set, now 1, makes the free pawns green.
    p->ChargerImages(2);
    EXPECT_EQ(pion(*p, 3, 1).picture().image(), fichier(dir, "boule_verte.bmp"));

    // The selected pawns went with the first commit, so this one finds nothing. The row and the
    // count outlive both commits, and the next click in the same row goes on from 2 to 3.
    EXPECT_FALSE(p->ValiderSelection(2));
    EXPECT_EQ(p->LigneSel, p->Lignes[3]);
    EXPECT_EQ(p->NbClics, 2);
    clic(pion(*p, 3, 4));
    EXPECT_EQ(p->NbClics, 3);
    // A click on a taken pawn does nothing.
    pion(*p, 3, 2).show();
    clic(pion(*p, 3, 2));
    EXPECT_EQ(pion(*p, 3, 2).Etat, eaRetire);
}

TEST_F(Board, RowOperations) {
    auto p = build(3);
    TLigne& l = *p->Lignes[3];
    EXPECT_FALSE(l.RetirerSelection());
    pion(*p, 3, 2).Selectionner();
    pion(*p, 3, 4).Selectionner();
    // Only a selected pawn can be taken; a free one refuses.
    EXPECT_FALSE(pion(*p, 3, 1).Retirer());
    EXPECT_TRUE(l.RetirerSelection());
    EXPECT_EQ(l.NbRestants(), 3);
    pion(*p, 3, 5).Selectionner();
    EXPECT_EQ(l.NbRestants(), 3); // selected pawns count
    // Only selected pawns become free again: pawn 5 does, while pawn 2, already taken, stays taken
    // until ToutRemettre.
    l.ToutDeselectionner();
    EXPECT_EQ(pion(*p, 3, 2).Etat, eaRetire);
    EXPECT_EQ(pion(*p, 3, 5).Etat, eaLibre);
    l.ToutRemettre();
    EXPECT_EQ(l.NbRestants(), 5);
    EXPECT_TRUE(pion(*p, 3, 2).isVisibleTo(p.get()));
    // All selected: the row still counts as holding pawns.
    for (int i = 1; i <= 5; ++i)
        pion(*p, 3, i).Selectionner();
    EXPECT_EQ(p->NbLignesRestantes(), 3);
    p->ValiderSelection(2);
    EXPECT_EQ(p->NbLignesRestantes(), 2);
}

TEST_F(Board, PawnKeepsItsOwnCopyOfThePicture) {
    auto p = build(3);
    const platform::Bitmap avant = pion(*p, 2, 1).picture();
    // The shared picture of colour set 2 is replaced behind the pawn's back. The pawn shows the
    // new one only when Afficher fetches it again.
    ImagesCouleurs[2].Normale->loadFromFile(dir.path() + QStringLiteral("res/cube_1a.bmp"));
    EXPECT_TRUE(pion(*p, 2, 1).picture().sharesWith(avant));
    pion(*p, 2, 1).Afficher();
    EXPECT_EQ(pion(*p, 2, 1).picture().image(), fichier(dir, "cube_1a.bmp"));
}

TEST_F(Board, ShapesOutsideOneToSixLoadNothing) {
    // The pictures exist but are empty, and the pawns stay visible with nothing to draw.
    for (int forme : {0, 7, -1}) {
        auto p = build(3, forme);
        EXPECT_TRUE(ImagesCouleurs[2].Normale->isEmpty());
        EXPECT_TRUE(pion(*p, 2, 2).isVisibleTo(p.get()));
        EXPECT_TRUE(pion(*p, 2, 2).picture().isEmpty());
    }
    // On a board that already has pictures, shape 0 leaves them as they were.
    auto p = build(3, 4);
    p->ChargerImages(0);
    EXPECT_EQ(pion(*p, 1, 1).picture().image(), fichier(dir, "tetra_orange1.bmp"));
}

TEST_F(Board, EveryShapeLoadsItsFourFiles) {
    // The first list holds the normal picture of colour set 2, the second the selected picture of
    // set 1: the first and last files in loading order.
    const char* premiers[6] = {"cone_bleu.bmp",     "boule_bleue.bmp", "cube_1a.bmp",
                               "tetra_orange1.bmp", "vw_blanche.bmp",  "disk_bleu1.bmp"};
    const char* derniers[6] = {"cone_rose.bmp",   "boule_mauve.bmp", "cube_2b.bmp",
                               "tetra_vert2.bmp", "vw_bleue.bmp",    "disk_orange2.bmp"};
    auto p = build(3);
    for (int forme = 1; forme <= 6; ++forme) {
        p->ChargerImages(forme);
        EXPECT_EQ(ImagesCouleurs[2].Normale->image(), fichier(dir, premiers[forme - 1]));
        EXPECT_EQ(ImagesCouleurs[1].Choisie->image(), fichier(dir, derniers[forme - 1]));
    }
}

// The files load in the order set 2 normal, set 2 selected, set 1 normal, set 1 selected. With the
// third missing, the first two are already cubes, the third is still the former ball, and the
// pawns keep their pictures and states.
TEST_F(Board, MissingOrBrokenPictureStopsLoadingAtThatFile) {
    auto p = build(3);
    pion(*p, 2, 1).Selectionner();
    const platform::Bitmap avant = pion(*p, 3, 1).picture();
    dir.remove(QStringLiteral("res/cube_2a.bmp"));
    try {
        p->ChargerImages(3);
        FAIL() << "no error";
    } catch (const platform::EFOpenError& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("Cannot open file ") + dir.path() + "res/cube_2a.bmp");
    }
    EXPECT_EQ(ImagesCouleurs[2].Normale->image(), fichier(dir, "cube_1a.bmp"));
    EXPECT_EQ(ImagesCouleurs[2].Choisie->image(), fichier(dir, "cube_1b.bmp"));
    EXPECT_EQ(ImagesCouleurs[1].Normale->image(), fichier(dir, "boule_verte.bmp"));
    EXPECT_TRUE(pion(*p, 3, 1).picture().sharesWith(avant));
    EXPECT_EQ(pion(*p, 2, 1).Etat, eaSelectionne);

    // The file cube_2a.bmp is still missing, but cube_1b.bmp comes before it, so the broken
    // picture is the error reported.
    dir.write(QStringLiteral("res/cube_1b.bmp"), "this is not a bitmap");
    try {
        p->ChargerImages(3);
        FAIL() << "no error";
    } catch (const platform::EInvalidGraphic& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Bitmap image is not valid"));
    }
}

// The very first file is missing, so the constructor throws. The shared pictures must be released
// and no half-built child may stay under the parent.
TEST_F(Board, FailedConstructionLeavesNothingBehind) {
    dir.remove(QStringLiteral("res/boule_bleue.bmp"));
    EXPECT_THROW(build(5), platform::EFOpenError);
    EXPECT_FALSE(ImagesCouleurs[1].Normale.has_value());
    EXPECT_FALSE(ImagesCouleurs[2].Choisie.has_value());
    EXPECT_TRUE(parent.children().isEmpty());
}

// The pictures are global, so they must go with the board rather than stay loaded after it.
TEST_F(Board, DestructionReleasesThePictures) {
    build(4).reset();
    EXPECT_FALSE(ImagesCouleurs[1].Normale.has_value());
    EXPECT_FALSE(ImagesCouleurs[2].Normale.has_value());
}

TEST_F(Board, TransparentColourIsTheBottomLeftPixel) {
    auto p = build(3);
    // Through the bitmap's background colour, the row's panel shows.
    ImagesCouleurs[2].Normale->assign([] {
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(QColor(255, 0, 255));
        image.setPixelColor(16, 16, QColor(1, 2, 3));
        return image;
    }());
    // Shape 0 reads no file, so the picture assigned above survives, but the pawns fetch it again;
    // without this call they would still show their old copy.
    p->ChargerImages(0);
    const QImage vu = p->Lignes[1]->grab().toImage();
    // The pawn sits at (10, 5) in its row, so its bottom-left pixel, (0, 31), is at (10, 36). Its
    // magenta is the transparent colour and the panel's face shows there, while the pixel at (16,
    // 16) keeps its own colour.
    EXPECT_EQ(vu.pixelColor(10 + 0, 5 + 31), platform::Panel::buttonFace());
    EXPECT_EQ(vu.pixelColor(10 + 16, 5 + 16), QColor(1, 2, 3));
}

} // namespace

namespace {

// The board only shows the game: changes made in the game, without a click, reach the
// pawns, and a pawn clicked changes the game.
TEST_F(Board, ShowsTheGameItIsGivenAndPassesClicksToIt) {
    // Declared before the board, the game is destroyed after it, so the board never outlives the
    // game it shows.
    Partie jeu;
    auto p = std::make_unique<Tplateau1>(&parent, 3, 2, &jeu);
    jeu.Commencer(3);
    const auto image = [&](int ligne, int i) { return pion(*p, ligne, i).picture().image(); };
    jeu.Selectionner(3, 2);
    EXPECT_EQ(image(3, 2), ImagesCouleurs[2].Choisie->image());
    clic(pion(*p, 2, 1)); // another row: the game unselects the first, the board shows it
    EXPECT_EQ(jeu.Etat(2, 1), eaSelectionne);
    EXPECT_EQ(image(3, 2), ImagesCouleurs[2].Normale->image());
    EXPECT_EQ(p->LigneSel, p->Lignes[2]);
    EXPECT_EQ(p->NbClics, 1);
    jeu.Jouer(1);
    EXPECT_FALSE(pion(*p, 2, 1).isVisibleTo(p.get()));
    EXPECT_EQ(p->Couleur(), 1);
    // Undoing the move brings the pawn back and also clears the selection row.
    jeu.Annuler();
    EXPECT_TRUE(pion(*p, 2, 1).isVisibleTo(p.get()));
    EXPECT_EQ(p->LigneSel, nullptr);
    // A state written on a pawn is the game's.
    pion(*p, 3, 5).Etat = eaRetire;
    EXPECT_EQ(jeu.NbRestants(3), 4);
    EXPECT_FALSE(pion(*p, 3, 5).isVisibleTo(p.get()));
}

// The board alone draws the keyboard focus: a frame of its own above the rows, 3 pixels
// outside the focused pawn, shown while the keyboard moves the focus on a focused board.
TEST_F(Board, FramesTheFocusedPawnItself) {
    parent.show();
    auto p = build(3);
    p->show();
    p->setFocus(Qt::TabFocusReason);
    // The frame needs a focused board in an active window, hence the parent shown and activated
    // before any key is sent.
    QApplication::setActiveWindow(&parent);
    CadreFocus* cadre = nullptr;
    for (QObject* enfant : p->children())
        if (auto* c = dynamic_cast<CadreFocus*>(enfant))
            cadre = c;
    ASSERT_NE(cadre, nullptr);
    EXPECT_EQ(cadre->parentWidget(), p.get());
    QTest::keyClick(p.get(), Qt::Key_Down);
    ASSERT_TRUE(p->FocusVisible());
    // A pawn's position is relative to its row, so the row's position is added to get board
    // coordinates, those of the frame too.
    const QRect pawn(p->Lignes[2]->pos() + pion(*p, 2, 2).pos(), QSize(32, 32));
    EXPECT_TRUE(cadre->isVisible());
    EXPECT_TRUE(cadre->geometry().contains(pawn.adjusted(-4, -4, 4, 4)));
    EXPECT_EQ(cadre->geometry().center(), pawn.center());
    const QImage vu = cadre->grab().toImage();
    // The point 3 pixels up and left of the pawn's corner, turned into the frame's own coordinates
    // to read it from the grabbed image.
    const QPoint coin = pawn.topLeft() - cadre->pos() - QPoint(3, 3);
    EXPECT_EQ(vu.pixelColor(coin), QColor(0, 0, 128));
    // Every pawn gone: no frame.
    for (int l = 1; l <= 3; ++l)
        for (int i = 1; i <= p->Lignes[l]->NbAllum; ++i)
            pion(*p, l, i).Etat = eaRetire;
    EXPECT_FALSE(cadre->isVisible());
}

} // namespace
