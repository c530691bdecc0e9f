// The main window's records and position codes: a game saved with Ctrl+S and opened with
// Ctrl+O (through the file dialog's seam) comes back where it stopped, undo stepping back
// through its moves; files that cannot be used (missing, a folder, a pipe, /dev/zero, too
// large, a bad record) and saves that fail get a message and change nothing; Ctrl+C and
// Ctrl+V pass a position code; a file dropped on the window opens; a free position is set
// out on the board, started from, or left with Esc. A variant's code pasted starts a game under
// its rule, whose record saved and opened brings the rule and the places back.
#include "TestSupport.h"
#include "WindowTest.h"
#include "board/Enseignement.h"
#include "game/CodeVariante.h"
#include "main/AccueilNim.h"
#include "main/Fichiers.h"
#include "platform/app/Dialogs.h"
#include "platform/io/ScopedOverride.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <sys/stat.h>

using testing_support::ProgramDir;
using testing_support::Recorder;

namespace {

class GameFiles : public WindowTest {
protected:
    void key(int k, Qt::KeyboardModifiers mods = {}) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == window.get() ? focus : window.get(),
                        static_cast<Qt::Key>(k), mods);
    }
    // Plays count pawns from a row as the player to move.
    void jouer(int ligne, int count) {
        Partie& jeu = *window->Jeu;
        for (int i = 1, pris = 0; pris < count; ++i)
            if (jeu.Etat(ligne, i) == eaLibre) {
                jeu.Selectionner(ligne, i);
                ++pris;
            }
        window->ValiderCoup();
    }
    // What the window shows of the game: rows, rule, move, player.
    struct Vue {
        int lignes;
        TComptes comptes;
        bool misere;
        int tour, joueur;
        bool operator==(const Vue& v) const {
            return lignes == v.lignes && comptes == v.comptes && misere == v.misere &&
                   tour == v.tour && joueur == v.joueur;
        }
    };
    Vue vue() const {
        const Partie& jeu = *window->Jeu;
        return {Plateau ? Plateau->NbLignes : 0, jeu.Comptes(), window->M_Misere->isChecked(),
                window->Tour, window->Joueur};
    }

    ProgramDir dir{true, true};
    Recorder recorder;
    // The file dialog answers with the next name, or cancels when there is none.
    QStringList reponses;
    std::vector<platform::FileDialogKind> dialogues;
    platform::ScopedOverride<platform::FileDialogHook> fichiers_{
        &platform::setFileDialogHook, [this](platform::FileDialogKind kind, const QString&,
                                             const QString&, const QString& filtre) {
            dialogues.push_back(kind);
            EXPECT_TRUE(filtre.contains(QStringLiteral("(*.pionnade)")));
            return reponses.isEmpty() ? QString() : reponses.takeFirst();
        }};
    platform::ScopedOverride<DateHook> date_{&setDateHook, [] { return QDate(2026, 12, 17); }};
};

TEST_F(GameFiles, SavedWithCtrlSAndOpenedWithCtrlOWhereItStopped) {
    start();
    window->BoxNbLignes->setCurrentIndex(1); // 4 rows
    emit window->BoxNbLignes->activated(1);
    jouer(4, 7);
    jouer(2, 1);
    jouer(3, 2);
    const Vue avant = vue();
    const QString chemin = dir.path() + QStringLiteral("cours.pionnade");
    reponses << chemin;
    key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogues.size(), 1u);
    EXPECT_EQ(dialogues[0], platform::FileDialogKind::Save);
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('\n').toStdString();
    EXPECT_EQ(
        dir.read(QStringLiteral("cours.pionnade")),
        QByteArray("[Game \"Nim\"]\n[Rule \"normal\"]\n[Start \"1 3 5 7\"]\n"
                   "[Player1 \"human\"]\n[Player2 \"human\"]\n[Date \"2026.12.17\"]\n"
                   "[Result \"*\"]\n\n1. 4:7 {no winning move} 2. 2:1 {throws the win away: 3:3} "
                   "3. 3:2 {wins}\n"));

    // Cancelled: nothing happens.
    key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogues.size(), 2u);

    window->BoxNbLignes->setCurrentIndex(4); // a new game of 7 rows
    emit window->BoxNbLignes->activated(4);
    ASSERT_EQ(Plateau->NbLignes, 7);
    reponses << chemin;
    key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(dialogues.size(), 3u);
    EXPECT_EQ(dialogues[2], platform::FileDialogKind::Open);
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('\n').toStdString();
    EXPECT_EQ(vue(), avant);
    EXPECT_EQ(window->BoxNbLignes->currentIndex(), 1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pionnade [Tour 4 : Joueur 2]"));
    // Undo steps back through the record; the game goes on from where it stopped.
    window->Annuler();
    EXPECT_EQ(window->Jeu->NbRestants(3), 5);
    EXPECT_EQ(window->Joueur, 1);
    window->Retablir();
    jouer(1, 1);
    EXPECT_EQ(window->Tour, 5);
}

TEST_F(GameFiles, FilesThatCannotBeUsedChangeNothing) {
    start();
    jouer(5, 2);
    const Vue avant = vue();
    const QString d = dir.path();
    dir.write(QStringLiteral("dossier/x"), "");
    ASSERT_EQ(::mkfifo(QFile::encodeName(d + QStringLiteral("tube")).constData(), 0600), 0);
    dir.write(QStringLiteral("grand.pionnade"), QByteArray(MaxPartie + 1, ' '));
    dir.write(QStringLiteral("faux.pionnade"), "[Start \"1 3 5\"]\n\n1. 3:2\n2. 2:4\n");
    const std::pair<QString, const char*> cas[] = {
        {d + QStringLiteral("absent.pionnade"), "Ce fichier n'existe pas."},
        {d + QStringLiteral("dossier"), "Ce n'est pas un fichier ordinaire."},
        {d + QStringLiteral("tube"), "Ce n'est pas un fichier ordinaire."},
        {QStringLiteral("/dev/zero"), "Ce n'est pas un fichier ordinaire."},
        {d + QStringLiteral("grand.pionnade"), "Ce fichier est trop grand pour être une partie."},
        {d + QStringLiteral("faux.pionnade"),
         "Ligne 4 du fichier : le coup prend plus de pions que la ligne n'en a : « 2:4 »"},
    };
    for (const auto& [chemin, texte] : cas) {
        recorder.messages.clear();
        EXPECT_FALSE(window->OuvrirPartie(chemin));
        ASSERT_EQ(recorder.messages.size(), 1u) << chemin.toStdString();
        EXPECT_EQ(recorder.messages[0].kind, platform::MessageKind::Warning);
        EXPECT_EQ(recorder.messages[0].text, QString::fromUtf8(texte) + "\n\n" + chemin);
        EXPECT_EQ(vue(), avant) << chemin.toStdString();
    }

    // A save that fails says so and leaves the file as it was.
    dir.write(QStringLiteral("garde.pionnade"), "old");
    for (const QString& chemin :
         {d + QStringLiteral("dossier"), d + QStringLiteral("absent/x.pionnade")}) {
        recorder.messages.clear();
        EXPECT_FALSE(window->EnregistrerPartie(chemin));
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_TRUE(recorder.messages[0].text.startsWith(
            QStringLiteral("La partie n'a pas pu être enregistrée")));
    }
    EXPECT_EQ(vue(), avant);
}

TEST_F(GameFiles, PositionCodeThroughTheClipboard) {
    start();
    jouer(1, 1);
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("0 3 5 7 9"));

    QGuiApplication::clipboard()->setText(QStringLiteral(" 1 3 0 7 misere\n"));
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(recorder.messages.empty());
    Vue attendue{4, {0, 1, 3, 0, 7}, true, 1, 1};
    EXPECT_EQ(vue(), attendue);
    EXPECT_TRUE(window->Jeu->Misere());
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1 3 0 7 misere"));

    for (const char* faux :
         {"1 4 5", "bonjour", "", "0 0 0", "1 3 2+2 7 moore:2", "1 3 5+1 kayles"}) {
        recorder.messages.clear();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(faux));
        key(Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(recorder.messages.size(), 1u) << faux;
        EXPECT_TRUE(recorder.messages[0].text.startsWith(
            QStringLiteral("Le presse-papiers ne contient pas une position : ")))
            << recorder.messages[0].text.toStdString();
        EXPECT_EQ(vue(), attendue);
    }

    // Codes of every family: the game starts under the code's rule, Ctrl+C gives the code back,
    // and the game saved and opened again stands under that rule on the same places.
    for (const char* code :
         {"1 3 2+2 7 kayles", "1 3 5 moore:2 misere", "1 3 5 7 sub:1,2 misere", "1 1+1 5 dawson"}) {
        recorder.messages.clear();
        const TPositionRegle lu = *LireCodeVariante(QString::fromUtf8(code));
        QGuiApplication::clipboard()->setText(QString::fromUtf8(code));
        key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_TRUE(recorder.messages.empty()) << code;
        EXPECT_EQ(window->Jeu->Regle(), lu.Regle) << code;
        EXPECT_EQ(window->Jeu->PositionVariante(), lu.Position) << code;
        key(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(code));

        const QString chemin = dir.path() + QStringLiteral("variante.pionnade");
        ASSERT_TRUE(window->EnregistrerPartie(chemin)) << code;
        QGuiApplication::clipboard()->setText(QStringLiteral("1 3 5"));
        key(Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(window->Jeu->Regle(), TRegle{});
        ASSERT_TRUE(window->OuvrirPartie(chemin)) << code;
        EXPECT_TRUE(recorder.messages.empty()) << code;
        EXPECT_EQ(window->Jeu->Regle(), lu.Regle) << code;
        EXPECT_EQ(window->Jeu->PositionVariante(), lu.Position) << code;
    }
}

// A record's fault and a text that is no position, told in each shipped language from its
// own formats: the line of the file, the fault, the word; no French punctuation elsewhere.
TEST_F(GameFiles, FaultsAreToldInEachLanguagesOwnWords) {
    start();
    const QString faux = dir.path() + QStringLiteral("faux.pionnade");
    dir.write(QStringLiteral("faux.pionnade"), "[Start \"1 3 5\"]\n\n1. 3:2\n2. 2:4\n");
    dir.write(QStringLiteral("finie.pionnade"), "[Start \"1 0 0\"]\n1. 1:1\n2. 1:1\n");
    struct Cas {
        int langue;
        const char* faute;  // the record's fault, line 4
        const char* finie;  // a move after the end, line 3
        const char* pasUne; // "bonjour" pasted
    };
    const Cas cas[] = {
        {0, "Ligne 4 du fichier : le coup prend plus de pions que la ligne n'en a : « 2:4 »",
         "la partie est finie à la ligne 3 du fichier : « 1:1 »",
         "Le presse-papiers ne contient pas une position : ce n'est pas une position (de 3 à 9 "
         "nombres de pions, puis la règle)"},
        {1, "Line 4 of the file: the move takes more pawns than the row holds: \"2:4\"",
         "the game is over at line 3: \"1:1\"",
         "The clipboard holds no position: not a position (3 to 9 counts of pawns, then the "
         "rule)"},
        {2, nullptr, nullptr, nullptr},
        {3, nullptr, nullptr, nullptr},
    };
    for (const Cas& c : cas) {
        window->findChild<QAction*>(QStringLiteral("M_NLG%1").arg(c.langue))->trigger();
        recorder.messages.clear();
        EXPECT_FALSE(window->OuvrirPartie(faux));
        EXPECT_FALSE(window->OuvrirPartie(dir.path() + QStringLiteral("finie.pionnade")));
        QGuiApplication::clipboard()->setText(QStringLiteral("bonjour"));
        key(Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(recorder.messages.size(), 3u) << c.langue;
        QStringList textes;
        for (const auto& m : recorder.messages)
            textes << m.text.section(QStringLiteral("\n\n"), 0, 0);
        if (c.faute) {
            EXPECT_EQ(textes[0], QString::fromUtf8(c.faute));
            EXPECT_EQ(textes[1], QString::fromUtf8(c.finie));
            EXPECT_EQ(textes[2], QString::fromUtf8(c.pasUne));
        }
        EXPECT_TRUE(textes[0].contains(QLatin1Char('4')) && textes[0].contains("2:4")) << c.langue;
        EXPECT_TRUE(textes[1].contains(QLatin1Char('3')) && textes[1].contains("1:1")) << c.langue;
        for (const QString& t : textes) {
            if (c.langue == 0)
                continue;
            for (const char* francais : {"«", "»", " :"})
                EXPECT_FALSE(t.contains(QString::fromUtf8(francais)))
                    << c.langue << ' ' << t.toStdString();
        }
    }
}

TEST_F(GameFiles, AFileDroppedOnTheWindowOpens) {
    start();
    dir.write(QStringLiteral("finie.pionnade"),
              "[Start \"1 1 0\"]\n[Rule \"misere\"]\n[Player2 \"pc-expert\"]\n1. 2:1 2. 1:1\n");
    QMimeData donnees;
    donnees.setUrls({QUrl::fromLocalFile(dir.path() + QStringLiteral("finie.pionnade"))});
    QDragEnterEvent entree(QPoint(50, 50), Qt::CopyAction, &donnees, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window.get(), &entree);
    EXPECT_TRUE(entree.isAccepted());
    QDropEvent depot(QPointF(50, 50), Qt::CopyAction, &donnees, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window.get(), &depot);
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('\n').toStdString();
    EXPECT_EQ(Plateau->NbLignes, 3);
    EXPECT_TRUE(window->Jeu->Misere());
    EXPECT_EQ(window->TypesJoueurs[2], tjPCExpert);
    // A game over: nothing to play, and the winner under misère is the one who did not
    // take the last pawn.
    EXPECT_FALSE(window->B_Jouer->isEnabled());
    EXPECT_EQ(window->Jeu->Issue(), (IssueCoup{IssueCoup::Genre::Gagne, 1}));
}

// The editor starts from the board's position, its taken pawns marked off; the rows'
// names, the teaching view and the line under the board follow the marks, and no turn is
// announced; Esc or F5 gives the board the keys back.
TEST_F(GameFiles, AFreePositionSetOutStartedOrLeft) {
    start();
    jouer(5, 3);
    const Vue avant = vue();
    auto marquer = [](int ligne, int pion) { Plateau->Lignes[ligne]->Allums[pion]->Basculer(); };

    window->M_PositionLibre->trigger();
    EXPECT_TRUE(window->EnEdition);
    EXPECT_EQ(window->windowTitle(), window->TextesDesFichiers.FormatEdition);
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Pionnade")));
    EXPECT_EQ(window->Jeu->Comptes(), (TComptes{0, 1, 3, 5, 7, 9}));    // every pawn on the board
    EXPECT_EQ(Plateau->ComptesEdition(), (TComptes{0, 1, 3, 5, 7, 6})); // the game's taken off
    EXPECT_EQ(window->Jeu->Etat(5, 3), eaSelectionne);
    // The instruction under the board and in the board's announcement: no turn.
    ASSERT_NE(window->Bandeau, nullptr);
    EXPECT_TRUE(window->Bandeau->isVisible());
    EXPECT_EQ(window->Bandeau->text(), window->TexteLigneEdition);
    EXPECT_EQ(Plateau->TexteTour, window->TexteLigneEdition);
    EXPECT_FALSE(Plateau->TexteTour.contains(QStringLiteral("Tour")));
    window->M_Enseignement->trigger();
    // Pawns marked in several rows at once; a second click puts one back.
    marquer(1, 1);
    marquer(5, 1);
    marquer(5, 2);
    marquer(5, 2);
    EXPECT_EQ(Plateau->Lignes[1]->NomAccessible(), QStringLiteral("Ligne 1, 0 pions"));
    EXPECT_EQ(Plateau->Lignes[5]->NomAccessible(), QStringLiteral("Ligne 5, 7 pions"));
    ASSERT_NE(window->Enseignement, nullptr);
    EXPECT_EQ(window->Enseignement->Lecon().Comptes, (TComptes{0, 0, 3, 5, 7, 7}));
    // The keyboard as on the board: Space on the focused pawn (the first of row 1, marked).
    Plateau->setFocus();
    QTest::keyClick(Plateau, Qt::Key_Space);
    EXPECT_EQ(window->Jeu->Etat(1, 1), eaLibre);
    QTest::keyClick(Plateau, Qt::Key_Space);
    EXPECT_EQ(window->Jeu->Etat(1, 1), eaSelectionne);
    EXPECT_EQ(window->Jeu->Etat(5, 1), eaLibre);
    EXPECT_EQ(window->Jeu->Etat(5, 2), eaSelectionne);
    EXPECT_EQ(window->Tour, 1);
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("0 3 5 7 7"));
    window->M_Enseignement->trigger();

    // Esc: back to the game as it was, the board holding the keys.
    key(Qt::Key_Escape);
    EXPECT_FALSE(window->EnEdition);
    EXPECT_EQ(vue(), avant);
    EXPECT_EQ(window->Jeu->Historique().Joues().size(), 1u);
    EXPECT_FALSE(window->Bandeau->isVisible());
    EXPECT_EQ(window->size(), QSize(500, 378));
    QCoreApplication::processEvents(); // the window system's activations, queued
    EXPECT_EQ(QApplication::activeWindow(), window.get());
    EXPECT_EQ(QApplication::focusWidget(), Plateau);

    // F5 starts from the position set out; the players' kinds stay.
    window->M_PositionLibre->trigger();
    marquer(2, 3);
    marquer(4, 7);
    key(Qt::Key_F5);
    EXPECT_FALSE(window->EnEdition);
    EXPECT_EQ(vue(), (Vue{5, {0, 1, 2, 5, 6, 6}, false, 1, 1}));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pionnade [Tour 1 : Joueur 1]"));
    EXPECT_TRUE(window->Jeu->Historique().Joues().empty());
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('\n').toStdString();

    // Every pawn marked: refused, the editor stays.
    window->M_PositionLibre->trigger();
    for (int l = 1; l <= 5; ++l)
        for (int i = 1; i <= 2 * l - 1; ++i)
            if (window->Jeu->Etat(l, i) == eaLibre)
                marquer(l, i);
    window->B_Jouer->click();
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].text,
              QStringLiteral("Il ne reste aucun pion : remettez-en au moins un."));
    EXPECT_TRUE(window->EnEdition);
    EXPECT_EQ(window->Tour, 1);
}

} // namespace
