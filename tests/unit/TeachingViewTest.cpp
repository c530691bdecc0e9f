// The teaching view: its sentence for a position with and without a winning move, for a
// selection that wins and one that does not, the misère end game, its texts from the
// language and what assistive technology reads; its cells drawn at scale 1 and 2; and in
// the main window, F3 and the menu item that open and close it, its remembered state, and
// the changes of the game it follows.
#include "Comptes.h"
#include "TestSupport.h"
#include "WindowTest.h"
#include "board/Enseignement.h"
#include "board/ListeCoups.h"
#include "platform/io/IniFile.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <utility>
#include <vector>

using testing_support::ProgramDir;
using testing_support::Recorder;

namespace {

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

QStringList nomsAccessibles(QWidget& vue) {
    QStringList noms;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&vue);
    for (int i = 0; iface && i < iface->childCount(); ++i)
        noms << iface->child(i)->text(QAccessible::Name);
    return noms;
}

TEST(TeachingView, SentenceForEachKindOfPosition) {
    struct Cas {
        std::vector<int> counts;
        int ligneSel, nombreSel;
        bool misere;
        const char* phrase;
        const char* misereTexte;
    };
    const char* fin = "Qui prend le dernier pion perd : ce coup ne laisse que des lignes d'un "
                      "pion au plus, il faut donc en laisser un nombre impair.";
    const Cas cas[] = {
        {{1, 3, 5, 7, 9}, 0, 0, false, "Coup gagnant : sur la ligne 5, prendre 9.", ""},
        {{1, 3, 5, 7},
         0,
         0,
         false,
         "Aucun coup gagnant : contre un joueur parfait, tout coup perd.",
         ""},
        {{1, 3, 5, 7, 9},
         5,
         9,
         false,
         "Ligne 5, prendre 9 : coup gagnant, l'adversaire reste sans coup gagnant.",
         ""},
        {{1, 3, 5, 7, 9},
         2,
         1,
         false,
         "Ligne 2, prendre 1 : ce n'est pas un coup gagnant, l'adversaire pourra gagner.",
         ""},
        {{1, 1, 3}, 0, 0, true, "Coup gagnant : sur la ligne 3, prendre 2.", fin},
        {{1, 1, 3},
         3,
         3,
         true,
         "Ligne 3, prendre 3 : ce n'est pas un coup gagnant, l'adversaire pourra gagner.",
         fin},
        {{0, 0, 0}, 0, 0, false, "La partie est terminée.", ""},
    };
    TEnseignement vue;
    for (const Cas& c : cas) {
        vue.Afficher(comptes(c.counts), int(c.counts.size()), c.ligneSel, c.nombreSel, c.misere);
        EXPECT_EQ(vue.Phrase(), u8(c.phrase));
        EXPECT_EQ(vue.PhraseMisere(), u8(c.misereTexte)) << c.phrase;
        const QString tout =
            vue.PhraseMisere().isEmpty() ? vue.Phrase() : vue.Phrase() + ' ' + vue.PhraseMisere();
        EXPECT_EQ(vue.accessibleDescription(), tout);
    }
}

// Under misère, once every row holds one pawn at most, the nim-sum's verdict is reversed:
// each such position says why, with or without a winning move.
TEST(TeachingView, MisereEndPositionsSayWhyTheNimSumIsReversed) {
    struct Cas {
        std::vector<int> counts;
        int ligneSel, nombreSel;
        const char* phrase;
        const char* pourquoi;
    };
    const char* aucun = "Aucun coup gagnant : contre un joueur parfait, tout coup perd.";
    const char* dernier =
        "Qui prend le dernier pion perd : il n'en reste qu'un, le joueur doit le prendre.";
    const char* impairs = "Qui prend le dernier pion perd : il ne reste que des lignes d'un pion, "
                          "en nombre impair ; chaque coup en laisse un nombre pair à l'adversaire, "
                          "et le dernier pion revient au joueur.";
    const char* laisser = "Qui prend le dernier pion perd : ce coup ne laisse que des lignes d'un "
                          "pion au plus, il faut donc en laisser un nombre impair.";
    const Cas cas[] = {
        {{0, 0, 1}, 0, 0, aucun, dernier},
        {{1, 0, 0, 0, 0, 0, 0}, 0, 0, aucun, dernier},
        {{1, 1, 1}, 0, 0, aucun, impairs},
        {{1, 0, 1, 1, 1, 1}, 0, 0, aucun, impairs},
        {{1, 1, 0}, 0, 0, "Coup gagnant : sur la ligne 1, prendre 1.", laisser},
        {{1, 1, 1, 1}, 0, 0, "Coup gagnant : sur la ligne 1, prendre 1.", laisser},
        {{0, 0, 1},
         3,
         1,
         "Ligne 3, prendre 1 : ce n'est pas un coup gagnant, l'adversaire pourra gagner.",
         laisser},
        {{1, 1, 1},
         2,
         1,
         "Ligne 2, prendre 1 : ce n'est pas un coup gagnant, l'adversaire pourra gagner.",
         laisser},
    };
    TEnseignement vue;
    for (const Cas& c : cas) {
        vue.Afficher(comptes(c.counts), int(c.counts.size()), c.ligneSel, c.nombreSel, true);
        EXPECT_EQ(vue.Phrase(), u8(c.phrase)) << c.pourquoi;
        EXPECT_EQ(vue.PhraseMisere(), u8(c.pourquoi)) << c.phrase;
        // Under the normal rule the nim-sum alone tells, and no such sentence comes.
        vue.Afficher(comptes(c.counts), int(c.counts.size()), c.ligneSel, c.nombreSel, false);
        EXPECT_TRUE(vue.PhraseMisere().isEmpty()) << c.phrase;
    }
}

TEST(TeachingView, RowsInBinaryForAssistiveTechnology) {
    TEnseignement vue;
    vue.Afficher(comptes({1, 3, 5, 7, 9}), 5, 4, 2, false);
    EXPECT_EQ(vue.windowTitle(), u8("Apprendre à gagner"));
    EXPECT_EQ(vue.accessibleName(), u8("Apprendre à gagner"));
    // Row 4 as the selection leaves it; four columns for the 9 of the last row.
    EXPECT_EQ(
        nomsAccessibles(vue),
        QStringList(
            {u8("Ligne 1, 1 pion, en binaire : 0001"), u8("Ligne 2, 3 pions, en binaire : 0011"),
             u8("Ligne 3, 5 pions, en binaire : 0101"), u8("Ligne 4, 5 pions, en binaire : 0101"),
             u8("Ligne 5, 9 pions, en binaire : 1001"), u8("Somme de Nim 11, en binaire : 1011")}));
    // A smaller board drops the children of the rows it lacks.
    vue.Afficher(comptes({1, 2, 5}), 3, 0, 0, false);
    EXPECT_EQ(nomsAccessibles(vue), QStringList({u8("Ligne 1, 1 pion, en binaire : 001"),
                                                 u8("Ligne 2, 2 pions, en binaire : 010"),
                                                 u8("Ligne 3, 5 pions, en binaire : 101"),
                                                 u8("Somme de Nim 6, en binaire : 110")}));
}

// One row of places from a picture, 'o' a pawn and '.' a gap, place 1 at the left.
TPositionVariante rangees(std::vector<const char*> images) {
    TPositionVariante p;
    p.NbLignes = int(images.size());
    for (std::size_t i = 0; i < images.size(); ++i)
        for (int q = 0; images[i][q] != '\0'; ++q)
            if (images[i][q] == 'o')
                p.Places[i + 1] |= std::uint32_t(1) << q;
    return p;
}

// Kayles: a line per heap with its value, the heap explained (the winning move's, the one
// under the pointer, the one selected from) and its list of values read as text.
TEST(TeachingView, HeapsValuesAndWhyOneHeapHasItsValue) {
    TEnseignement vue;
    vue.resize(400, 600);
    vue.Afficher(Kayles(), rangees({"o", "ooo", "oo.oo"}), std::nullopt);
    EXPECT_EQ(nomsAccessibles(vue),
              QStringList({u8("Ligne 1, 1 pion, valeur de Grundy 1, en binaire : 001"),
                           u8("Ligne 2, 3 pions, valeur de Grundy 3, en binaire : 011"),
                           u8("Ligne 3, 2 pions, valeur de Grundy 2, en binaire : 010"),
                           u8("Ligne 3, 2 pions, valeur de Grundy 2, en binaire : 010"),
                           u8("Somme de Nim 2, en binaire : 010"),
                           u8("Pourquoi un tas de 3 pions vaut 3 :")}));
    EXPECT_EQ(vue.Phrase(), u8("Coup gagnant : ligne 2, prendre 2 à partir de la place 2."));
    EXPECT_EQ(vue.Raison(),
              u8("Prendre 1 laisse 2, valeur 2 ; prendre 1 laisse 1 et 1, valeur 0 (somme de "
                 "Nim de 1 et 1) ; prendre 2 laisse 1, valeur 1. Valeurs atteintes : 0, 1, 2. "
                 "La plus petite valeur absente (le mex) est 3 : le tas vaut 3."));
    EXPECT_EQ(vue.findChild<QWidget*>(QStringLiteral("Raison"))->accessibleDescription(),
              vue.Raison());

    // The pointer over the last heap explains it.
    const QRect tas4 = vue.findChild<QWidget*>(QStringLiteral("Tas4"))->geometry();
    QMouseEvent survol(QEvent::MouseMove, QPointF(tas4.center()), vue.mapToGlobal(tas4.center()),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&vue, &survol);
    EXPECT_EQ(vue.LeconVariante().Explique->Debut, 4);
    EXPECT_EQ(vue.Raison(), u8("Prendre 1 laisse 1, valeur 1 ; prendre 2 ne laisse rien, valeur "
                               "0. Valeurs atteintes : 0, 1. La plus petite valeur absente (le "
                               "mex) est 2 : le tas vaut 2."));

    // A selection explains its heap and marks the move it plays.
    vue.Afficher(Kayles(), rangees({"o", "ooo", "oo.oo"}), TCoupVariante{{{2, 1, 2}}});
    EXPECT_EQ(vue.Phrase(), u8("Ligne 2, prendre 1 à partir de la place 2 : ce n'est pas un coup "
                               "gagnant, l'adversaire pourra gagner."));
    EXPECT_TRUE(vue.Raison().contains(
        u8("prendre 1 laisse 1 et 1, valeur 0 (somme de Nim de 1 et 1) (ce coup-ci)")));
    EXPECT_TRUE(vue.But().startsWith(u8("Chaque tas vaut un nombre, sa valeur de Grundy")));

    // Back to Nim: the Nim view, with no reason.
    vue.Afficher(TRegle{}, PositionDeComptes(3, comptes({1, 2, 5})), std::nullopt);
    EXPECT_EQ(nomsAccessibles(vue), QStringList({u8("Ligne 1, 1 pion, en binaire : 001"),
                                                 u8("Ligne 2, 2 pions, en binaire : 010"),
                                                 u8("Ligne 3, 5 pions, en binaire : 101"),
                                                 u8("Somme de Nim 6, en binaire : 110")}));
    EXPECT_TRUE(vue.Raison().isEmpty());
}

TEST(TeachingView, MooresRemaindersAndASearchedMisereRuleSaidPlainly) {
    TEnseignement vue;
    TRegle moore;
    moore.Famille = TFamille::Moore;
    vue.Afficher(moore, PositionDeComptes(4, comptes({1, 3, 5, 6})), std::nullopt);
    EXPECT_EQ(nomsAccessibles(vue).last(), u8("Nombre de 1 modulo 3, colonne par colonne : 2 2 0"));
    EXPECT_EQ(vue.But(), u8("On peut prendre dans 2 lignes à la fois. Théorème de Moore : le "
                            "gagnant laisse dans chaque colonne un nombre de 1 multiple de 3 (les "
                            "autres colonnes sont surlignées)."));

    // One pawn under Kayles' misère rule: the normal rule would take it, and lose.
    TRegle kayles = Kayles();
    kayles.Misere = true;
    vue.Afficher(kayles, rangees({"", "", "..o.."}), std::nullopt);
    EXPECT_EQ(vue.Phrase(), u8("Aucun coup gagnant : contre un joueur parfait, tout coup perd."));
    EXPECT_EQ(vue.PhraseMisere(),
              u8("Pas de règle simple : l'ordinateur a examiné toutes les positions qui peuvent "
                 "encore arriver. Ici, la règle normale conseillerait ligne 3, prendre 1 à partir "
                 "de la place 3 (somme de Nim de 0), mais ce coup perd."));
    EXPECT_TRUE(vue.accessibleDescription().endsWith(u8("mais ce coup perd.")));
}

TEST(TeachingView, TextsFromTheLanguageFileAndBadFormatsShownAsWritten) {
    QTemporaryDir dir;
    const QString chemin = dir.path() + QStringLiteral("/9.nlg");
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QStringEncoder cp("windows-1252");
    f.write(cp(u8("Essai\r\n[Enseignement]\r\nCaption=Leçon\r\nCoupGagnant=Row %s\r\n"
                  "AccLigne=<b>R%d</b> %d\r\n")));
    f.close();
    const TTextesEnseignement textes = LireTextesEnseignement(platform::IniFile(chemin));
    EXPECT_EQ(textes.Caption, u8("Leçon"));
    EXPECT_EQ(textes.Parite, u8("Nombre de 1")); // a missing key keeps the French text
    TEnseignement vue;
    vue.ChargerTextes(textes);
    vue.Afficher(comptes({1, 2}), 2, 0, 0, false);
    EXPECT_EQ(vue.windowTitle(), u8("Leçon"));
    EXPECT_EQ(vue.Phrase(), u8("Row %s"));
    EXPECT_EQ(vue.TexteLigne(2), u8("<b>R2</b> 2 10")); // plain text, as written
}

// The cell of bit b of a row, found from the row's child: the cells are squares as high
// as the row, the lowest bit on the right.
QPoint coinCellule(QWidget& vue, const char* ligne, int b) {
    const QRect r = vue.findChild<QWidget*>(QLatin1String(ligne))->geometry();
    return QPoint(r.right() + 1 - (b + 1) * r.height() + 5, r.top() + 5);
}

// A dark palette: the colours come from the palette, so the cells still read.
QPalette sombre() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(40, 40, 40));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(25, 25, 25));
    p.setColor(QPalette::Mid, QColor(90, 90, 90));
    p.setColor(QPalette::Highlight, QColor(60, 120, 200));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

TEST(TeachingView, FilledCellsForTheOnesAtScaleOneAndTwoInLightAndDark) {
    for (const bool fonce : {false, true}) {
        TEnseignement vue;
        if (fonce)
            vue.setPalette(sombre());
        vue.Afficher(comptes({1, 3, 5, 7, 8}), 5, 0, 0, false);
        const QColor plein = vue.palette().color(QPalette::WindowText);
        const QColor vide = vue.palette().color(QPalette::Base);
        for (int echelle : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "scale " << echelle << (fonce ? " dark" : ""));
            QImage image(vue.size() * echelle, QImage::Format_ARGB32);
            image.setDevicePixelRatio(echelle);
            image.fill(Qt::magenta);
            vue.render(&image);
            const auto couleur = [&](const char* ligne, int b) {
                return image.pixelColor(coinCellule(vue, ligne, b) * echelle);
            };
            EXPECT_EQ(couleur("Ligne5", 3), plein);
            EXPECT_EQ(couleur("Ligne5", 0), vide);
            EXPECT_EQ(couleur("Ligne4", 0), plein);
            EXPECT_EQ(couleur("Ligne1", 3), vide);
            EXPECT_EQ(couleur("SommeNim", 3), plein);
            EXPECT_EQ(couleur("SommeNim", 2), vide);
            // The window is painted whole, in its palette.
            EXPECT_EQ(image.pixelColor(0, 0), vue.palette().color(QPalette::Window));
        }
    }
}

// ---- In the main window ----------------------------------------------------------------

class TeachingWindow : public WindowTest {
protected:
    QByteArray settings() const { return dir.read(QStringLiteral("pionnade.ini")); }
    static TAllum& pion(int ligne, int i) { return *Plateau->Lignes[ligne]->Allums[i]; }
    static void cliquer(int ligne, int i) {
        QTest::mouseClick(&pion(ligne, i), Qt::LeftButton, {}, QPoint(16, 16));
    }
    TEnseignement* vue() const { return window->Enseignement; }

    ProgramDir dir{true, true};
    Recorder recorder;
};

TEST_F(TeachingWindow, F3AndTheItemOpenAndCloseItAndItIsRemembered) {
    start();
    EXPECT_EQ(vue(), nullptr); // built when first opened
    const QList<QAction*> items = window->PopupMenu1->actions();
    // After the rule's items: the misère rule, then the rule dialog.
    EXPECT_EQ(items.indexOf(window->M_Regle), items.indexOf(window->M_Misere) + 1);
    EXPECT_EQ(items.indexOf(window->M_Enseignement), items.indexOf(window->M_Regle) + 1);
    EXPECT_TRUE(window->M_Enseignement->isCheckable());
    EXPECT_EQ(window->M_Enseignement->text(), u8("Apprendre à gagner\tF3"));

    QTest::keyClick(Plateau, Qt::Key_F3);
    ASSERT_NE(vue(), nullptr);
    EXPECT_TRUE(vue()->isVisible());
    EXPECT_TRUE(vue()->isWindow());
    EXPECT_FALSE(vue()->isModal());
    EXPECT_TRUE(window->M_Enseignement->isChecked());
    EXPECT_EQ(window->size(), QSize(500, 378)); // the main window keeps its size
    EXPECT_EQ(settings(), QByteArray("[Config]\r\nEnseignement=1\r\n"));

    window->M_Enseignement->trigger();
    EXPECT_FALSE(vue()->isVisible());
    EXPECT_FALSE(window->M_Enseignement->isChecked());
    EXPECT_EQ(settings(), QByteArray("[Config]\r\nEnseignement=0\r\n"));
    window->M_Enseignement->trigger();
    EXPECT_TRUE(vue()->isVisible());
    // F3 pressed in the view closes it too.
    QTest::keyClick(vue(), Qt::Key_F3);
    EXPECT_FALSE(vue()->isVisible());
    EXPECT_FALSE(window->M_Enseignement->isChecked());
    QTest::keyClick(Plateau, Qt::Key_F3);
    EXPECT_TRUE(vue()->isVisible());

    restart();
    ASSERT_NE(vue(), nullptr);
    EXPECT_TRUE(vue()->isVisible());
    EXPECT_TRUE(window->M_Enseignement->isChecked());
    EXPECT_EQ(vue()->Lecon().NbLignes, 5);

    // Its own close box: closed, and remembered closed.
    vue()->close();
    EXPECT_FALSE(window->M_Enseignement->isChecked());
    EXPECT_EQ(settings(), QByteArray("[Config]\r\nEnseignement=0\r\n"));
    restart();
    EXPECT_EQ(vue(), nullptr);
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('|').toStdString();
}

// The program's end closes every window, the view after the main window: the view stays
// remembered open, whether the Quit button or the close box (Alt+F4) ended it.
TEST_F(TeachingWindow, QuittingWithTheViewOpenKeepsItForTheNextStart) {
    const std::pair<const char*, std::function<void()>> fins[] = {
        {"Quit", [this] { window->B_Quitter->click(); }},
        {"close box", [this] { window->close(); }},
    };
    start();
    QTest::keyClick(Plateau, Qt::Key_F3);
    for (const auto& [nom, quitter] : fins) {
        SCOPED_TRACE(nom);
        quitter();
        QApplication::closeAllWindows();
        EXPECT_EQ(settings(), QByteArray("[Config]\r\nEnseignement=1\r\n"));
        restart();
        ASSERT_NE(vue(), nullptr);
        EXPECT_TRUE(vue()->isVisible());
        EXPECT_TRUE(window->M_Enseignement->isChecked());
    }
}

TEST_F(TeachingWindow, FollowsSelectionMovesUndoNewGameRuleAndLanguage) {
    start();
    QTest::keyClick(Plateau, Qt::Key_F3);
    ASSERT_NE(vue(), nullptr);
    EXPECT_EQ(vue()->Phrase(), u8("Coup gagnant : sur la ligne 5, prendre 9."));

    cliquer(5, 1);
    cliquer(5, 2);
    EXPECT_EQ(vue()->Lecon().LigneSel, 5);
    EXPECT_EQ(vue()->Lecon().NombreSel, 2);
    EXPECT_EQ(vue()->Lecon().Comptes[5], 7);
    EXPECT_EQ(vue()->Lecon().Phrase, TPhraseLecon::SelectionPerdante);
    cliquer(5, 2); // unselected again
    EXPECT_EQ(vue()->Lecon().NombreSel, 1);
    cliquer(4, 1); // another row: the first one's selection goes
    EXPECT_EQ(vue()->Lecon().LigneSel, 4);
    EXPECT_EQ(vue()->Lecon().NombreSel, 1);
    EXPECT_EQ(vue()->Lecon().Comptes[5], 9);

    window->B_Jouer->click();
    EXPECT_EQ(vue()->Lecon().LigneSel, 0);
    EXPECT_EQ(vue()->Lecon().Comptes[4], 6);
    QTest::keyClick(Plateau, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(vue()->Lecon().Comptes[4], 7);
    QTest::keyClick(Plateau, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(vue()->Lecon().Comptes[4], 6);

    window->BoxNbLignes->setCurrentIndex(0);
    window->BoxNbLignesChange();
    EXPECT_EQ(vue()->Lecon().NbLignes, 3);
    EXPECT_EQ(vue()->Lecon().Comptes, comptes({1, 3, 5}));

    window->findChild<QAction*>(QStringLiteral("M_NLG1"))->trigger();
    EXPECT_EQ(vue()->windowTitle(), u8("Learn to win"));
    EXPECT_EQ(vue()->Phrase(), u8("Winning move: on row 3, take 3."));
    EXPECT_EQ(window->M_Enseignement->text(), u8("Learn to win\tF3"));
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('|').toStdString();
}

// The view reads its texts when it is first built: opened after a change of language, it
// speaks the language chosen, not the one of the start.
TEST_F(TeachingWindow, OpenedAfterAChangeOfLanguageItSpeaksIt) {
    start();
    window->findChild<QAction*>(QStringLiteral("M_NLG1"))->trigger();
    EXPECT_EQ(window->M_Enseignement->text(), u8("Learn to win\tF3"));
    ASSERT_EQ(vue(), nullptr);
    QTest::keyClick(Plateau, Qt::Key_F3);
    ASSERT_NE(vue(), nullptr);
    EXPECT_EQ(vue()->windowTitle(), u8("Learn to win"));
    EXPECT_TRUE(vue()->Phrase().startsWith(u8("Winning move: on row ")))
        << vue()->Phrase().toStdString();
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('|').toStdString();
}

// The view has the keyboard once opened, or clicked: every key of the main window works
// from its list as it does from the board, each once.
TEST_F(TeachingWindow, TheGamesKeysWorkFromTheView) {
    start();
    QTest::keyClick(Plateau, Qt::Key_F3);
    cliquer(5, 1);
    window->B_Jouer->click();
    ASSERT_NE(vue()->ListeCoups(), nullptr);
    QApplication::setActiveWindow(vue());
    vue()->ListeCoups()->Ligne(0)->setFocus();
    const auto touche = [this](int key, Qt::KeyboardModifiers mods = {}) {
        QWidget* focus = vue()->focusWidget();
        ASSERT_TRUE(!focus || vue()->isAncestorOf(focus));
        QTest::keyClick(focus ? focus : vue(), Qt::Key(key), mods);
    };
    const auto joues = [this] { return int(window->Jeu->Historique().Joues().size()); };

    touche(Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].kind, platform::MessageKind::Information);
    EXPECT_EQ(recorder.messages[0].text, u8("Sélectionnez 8 pions sur la ligne numéro 5"));
    touche(Qt::Key_F1);
    EXPECT_EQ(recorder.modals, std::vector<QDialog*>{AboutBoxWindow});

    touche(Qt::Key_F5); // nothing selected: the warning
    ASSERT_EQ(recorder.messages.size(), 2u);
    EXPECT_EQ(recorder.messages[1].kind, platform::MessageKind::Warning);
    cliquer(4, 1);
    touche(Qt::Key_F5);
    EXPECT_EQ(joues(), 2);
    touche(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(joues(), 1);
    touche(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(joues(), 2);

    window->Jeu->ChangerTypeJoueur(2, tjPCBete); // player 1 is to move
    touche(Qt::Key_Escape);
    EXPECT_EQ(window->TypesJoueurs[2], tjHumain);

    touche(Qt::Key_F2);
    EXPECT_EQ(joues(), 0);
    EXPECT_EQ(window->Tour, 1);
    touche(Qt::Key_F3);
    EXPECT_FALSE(vue()->isVisible());
    EXPECT_FALSE(window->M_Enseignement->isChecked());
    EXPECT_EQ(recorder.messages.size(), 2u);
    EXPECT_EQ(recorder.modals.size(), 1u);
}

TEST_F(TeachingWindow, TheRuleChangesTheLesson) {
    start();
    QTest::keyClick(Plateau, Qt::Key_F3);
    // Leave 1, 1 and 3: normal play takes the 3, misère leaves one pawn of it.
    for (int i = 1; i <= 2; ++i)
        cliquer(2, i);
    window->B_Jouer->click();
    for (int i = 1; i <= 5; ++i)
        cliquer(3, i);
    window->B_Jouer->click();
    for (int i = 1; i <= 7; ++i)
        cliquer(4, i);
    window->B_Jouer->click();
    for (int i = 1; i <= 6; ++i)
        cliquer(5, i);
    window->B_Jouer->click();
    ASSERT_EQ(vue()->Lecon().Comptes, comptes({1, 1, 0, 0, 3}));
    EXPECT_EQ(vue()->Phrase(), u8("Coup gagnant : sur la ligne 5, prendre 3."));
    EXPECT_TRUE(vue()->PhraseMisere().isEmpty());
    window->M_Misere->trigger();
    EXPECT_EQ(vue()->Phrase(), u8("Coup gagnant : sur la ligne 5, prendre 2."));
    EXPECT_FALSE(vue()->PhraseMisere().isEmpty());
}

// Under Kayles the view follows the game as under Nim: a line per heap, the selection judged,
// and the moves judged by perfect play, written in the record's notation.
TEST_F(TeachingWindow, UnderAVariantTheViewShowsValuesAndTheMovesInTheRecordsNotation) {
    start();
    window->Jeu->ChangerRegle(Kayles());
    QTest::keyClick(Plateau, Qt::Key_F3);
    ASSERT_NE(vue(), nullptr);
    EXPECT_EQ(vue()->LeconVariante().Genre, TGenreLecon::Tas);
    // 1, 3, 5, 7 and 9 are worth 1, 3, 4, 2 and 4: a nim-sum of 0.
    EXPECT_EQ(vue()->TexteLigne(6), u8("Somme de Nim 0, en binaire : 000"));
    EXPECT_EQ(vue()->Phrase(),
              u8("Aucun coup gagnant : contre un joueur parfait, tout coup perd."));
    cliquer(5, 1);
    cliquer(5, 2);
    EXPECT_TRUE(vue()->Phrase().startsWith(u8("Ligne 5, prendre 2 à partir de la place 1 : ce "
                                              "n'est pas un coup gagnant")))
        << vue()->Phrase().toStdString();
    EXPECT_EQ(vue()->LeconVariante().Explique->Ligne, 5);
    window->B_Jouer->click();
    ASSERT_NE(vue()->ListeCoups(), nullptr);
    ASSERT_EQ(vue()->ListeCoups()->Lignes().size(), 1u);
    EXPECT_TRUE(vue()->ListeCoups()->Lignes()[0].Texte.contains(
        u8("joue 5:2@1 — aucun coup gagnant n'existait")))
        << vue()->ListeCoups()->Lignes()[0].Texte.toStdString();
}

} // namespace
