// The command line, read with no window: the usage and the version end the program with
// status 0, an unknown option or a bad position with a message on standard error and a
// non-zero status; a record or a position (and its rule, of any family) goes on to the window; Qt's
// own options are left to Qt. Then the real program, with no display at all, for --help and a bad
// option.
#include "Comptes.h"
#include "ProgrammeSansEcran.h"
#include "game/CodeDepart.h"
#include "main/LigneCommande.h"

#include <gtest/gtest.h>

TEST(CommandLine, ArgumentsAndTheirOutcome) {
    struct Cas {
        QStringList arguments; // after the program's name
        bool quitter;
        int code;
        const char* sortie; // a part of standard output
        const char* erreur; // a part of standard error
        QString fichier;
        std::optional<TPosition> position;
        bool misere;
        bool style = false;     // -style given
        const char* ecrit = ""; // the position's code under its rule, when given
    };
    const TPosition p135{3, comptes({1, 3, 5})};
    const TPosition p135m{3, comptes({1, 3, 5}), true};
    const Cas cas[] = {
        {{}, false, 0, "", "", {}, std::nullopt, false},
        {{"--help"}, true, 0, "Usage: pionnade [options] [file]", "", {}, std::nullopt, false},
        {{"-h"}, true, 0, "--position <counts>", "", {}, std::nullopt, false},
        {{"--version"}, true, 0, "pionnade " PIONNADE_VERSION "\n", "", {}, std::nullopt, false},
        {{"--help", "--bogus"}, true, 2, "", "Unknown option 'bogus'", {}, std::nullopt, false},
        {{"--bogus"}, true, 2, "", "pionnade: Unknown option 'bogus'", {}, std::nullopt, false},
        {{"partie.pionnade"}, false, 0, "", "", "partie.pionnade", std::nullopt, false},
        {{"a.pionnade", "b.pionnade"},
         true,
         2,
         "",
         "one game record at most",
         {},
         std::nullopt,
         false},
        {{"--position", "1 3 5 7"},
         false,
         0,
         "",
         "",
         {},
         TPosition{4, comptes({1, 3, 5, 7})},
         false},
        {{"--position=0 3 5 7 9", "--misere"},
         false,
         0,
         "",
         "",
         {},
         TPosition{5, comptes({0, 3, 5, 7, 9}), true},
         true},
        {{"--position", "0 3 5 misere"},
         false,
         0,
         "",
         "",
         {},
         TPosition{3, comptes({0, 3, 5}), true},
         true},
        {{"--misere"}, false, 0, "", "", {}, std::nullopt, true},
        {{"--position", "1 4 5"}, true, 2, "", "bad position \"1 4 5\"", {}, std::nullopt, false},
        {{"--position", "0 0 0"}, true, 2, "", "no pawn", {}, std::nullopt, false},
        // A variant's code: its rule and, for an octal game, the places of its heaps.
        {{"--position", "1 3 2+2 7 kayles"},
         false,
         0,
         "",
         "",
         {},
         TPosition{4, comptes({1, 3, 4, 7})},
         false,
         false,
         "1 3 2+2 7 kayles"},
        {{"--position", "1 3 5 moore:2 misere", "--misere"},
         false,
         0,
         "",
         "",
         {},
         p135m,
         true,
         false,
         "1 3 5 moore:2 misere"},
        {{"--position", "1 3 5 sub:1,2 misere"},
         false,
         0,
         "",
         "",
         {},
         p135m,
         true,
         false,
         "1 3 5 sub:1,2 misere"},
        {{"--position", "1 3 2+2 7 moore:2"},
         true,
         2,
         "",
         "heaps joined by + are for take-and-break games",
         {},
         std::nullopt,
         false},
        {{"--position"}, true, 2, "", "Missing value after '--position'", {}, std::nullopt, false},
        // Qt's options, before or after the game's, in Qt's forms, and their values are
        // never the game's.
        {{"-platform", "offscreen"}, false, 0, "", "", {}, std::nullopt, false},
        {{"--position", "1 3 5", "-reverse"}, false, 0, "", "", {}, p135, false},
        {{"-style", "fusion", "--misere"}, false, 0, "", "", {}, std::nullopt, true, true},
        {{"--style=windows"}, false, 0, "", "", {}, std::nullopt, false, true},
        {{"-qwindowgeometry", "640x480+0+0", "-qwindowtitle", "x.pionnade", "a.pionnade"},
         false,
         0,
         "",
         "",
         "a.pionnade",
         std::nullopt,
         false},
        {{"-platform", "--position"}, false, 0, "", "", {}, std::nullopt, false},
        {{"-reverse=1"}, true, 2, "", "Unknown option", {}, std::nullopt, false},
        {{"--help-all"}, true, 0, "  -platform <name[:options]>", "", {}, std::nullopt, false},
        // A rule word and --misere agree, or it is an error.
        {{"--position", "1 3 5 misère", "--misere"}, false, 0, "", "", {}, p135m, true},
        {{"--position", "1 3 5 normal", "--misere"},
         true,
         2,
         "",
         "contradicts",
         {},
         std::nullopt,
         false},
        {{"--position", "1 3 5", "x.pionnade"},
         true,
         2,
         "",
         "its own position",
         {},
         std::nullopt,
         false},
    };
    for (const Cas& c : cas) {
        const TLigneCommande l =
            LireLigneCommande(QStringList{"/usr/games/pionnade"} + c.arguments);
        const std::string quoi = c.arguments.join(' ').toStdString();
        EXPECT_EQ(l.Quitter, c.quitter) << quoi;
        EXPECT_EQ(l.Code, c.code) << quoi;
        EXPECT_TRUE(l.Sortie.contains(QString::fromUtf8(c.sortie)))
            << quoi << l.Sortie.toStdString();
        EXPECT_TRUE(l.Erreur.contains(QString::fromUtf8(c.erreur)))
            << quoi << l.Erreur.toStdString();
        EXPECT_EQ(l.Sortie.isEmpty(), *c.sortie == 0) << quoi;
        EXPECT_EQ(l.Erreur.isEmpty(), *c.erreur == 0) << quoi;
        EXPECT_EQ(l.Fichier, c.fichier) << quoi;
        EXPECT_EQ(l.Position, c.position) << quoi;
        EXPECT_EQ(l.Misere, c.misere) << quoi;
        EXPECT_EQ(l.StyleQt, c.style) << quoi;
        if (*c.ecrit) {
            TRegle regle = l.Variante;
            regle.Misere = l.Misere;
            const TPositionVariante places =
                l.Places.NbLignes > 0
                    ? l.Places
                    : PositionDeComptes(l.Position->NbLignes, l.Position->Comptes);
            EXPECT_EQ(CodeDepart(places, regle), c.ecrit) << quoi;
        }
    }
}

// The program itself, with no display and no platform plugin chosen: it never gets as far
// as one.
TEST(CommandLine, TheProgramAnswersWithoutADisplay) {
    const CasSansEcran cas[] = {
        {{"--help"}, 0, "--misere", ""},
        {{"--version"}, 0, "pionnade " PIONNADE_VERSION, ""},
        {{"--bogus"}, 2, "", "Unknown option 'bogus'"},
        {{"--position", "9 9 9"}, 2, "", "bad position"},
        {{"-platform", "offscreen", "--help-all"}, 0, "-qwindowtitle <title>", ""},
        {{"--position", "1 3 5 normal", "--misere"}, 2, "", "contradicts"},
    };
    for (const CasSansEcran& c : cas)
        verifierSansEcran(c);
}
