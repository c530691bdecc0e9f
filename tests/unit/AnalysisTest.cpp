// The command line's analyses and the variant's words: rule words and position codes read
// and written back, bad ones refused with their reason; --analyse's text on positions worked
// out by hand and, on every position of up to 4 rows, the verdict and the winning moves of a
// search that knows only the moves; --values on published and hand-computed sequences; and
// the real program answering both with no display.
#include "ProgrammeSansEcran.h"
#include "game/Analyse.h"
#include "game/CodeVariante.h"
#include "game/MotsRegle.h"
#include "game/RechercheNaive.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(Analysis, RuleWordsReadAndWrittenBack) {
    struct Cas {
        const char* mots;
        const char* ecrits; // "" when refused
    } cas[] = {
        {"", "normal"},
        {"misere", "misere"},
        {"nim misere", "misere"},
        {"kayles", "kayles normal"},
        {"octal:0.77", "kayles normal"},
        {"octal:0.770 misere", "kayles misere"},
        {"dawson", "dawson normal"},
        {"octal:0.137", "dawson-chess normal"},
        {"octal:0.6", "octal:0.6 normal"},
        {"sub:4,1,3,3", "sub:1,3,4 normal"},
        {"moore:9 misere", "moore:9 misere"},
        {"octal:0.8", ""},
        {"octal:0.", ""},
        {"octal:0.000", ""},
        {"octal:4.07", ""},
        {"octal:0.777777777777777777777777777777777", ""}, // 33 digits
        {"sub:0", ""},
        {"sub:1001", ""},
        {"sub:1,,2", ""},
        {"sub:+1", ""},
        {"sub:1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21", ""},
        {"moore:0", ""},
        {"moore:1", ""},
        {"moore:10", ""},
        {"moore:", ""},
        {"chess", ""},
        {"kayles kayles", ""},
        {"misere kayles", ""},
        {"kayles misere normal", ""},
    };
    for (const Cas& c : cas) {
        QString raison;
        const std::optional<TRegle> r = LireMotsRegle(QString::fromLatin1(c.mots), &raison);
        EXPECT_EQ(r ? MotsRegle(*r) : QString(), QString::fromLatin1(c.ecrits)) << c.mots;
        EXPECT_EQ(raison.isEmpty(), r.has_value()) << c.mots;
    }
    // A set of 10,000 numbers is refused by its length before its numbers are read.
    QString grand = QStringLiteral("sub:1");
    for (int i = 2; i <= 10000; ++i)
        grand += QStringLiteral(",%1").arg(i % 1000 + 1);
    EXPECT_EQ(LireMotsRegle(grand), std::nullopt);
}

TEST(Analysis, PositionCodesReadAndWrittenBack) {
    struct Cas {
        const char* code;
        const char* ecrit; // "" when refused
    } cas[] = {
        {"1 3 5 7", "1 3 5 7"},
        {" 0 3 5 7 9  misere ", "0 3 5 7 9 misere"},
        {"1 3 5 7 normal", "1 3 5 7"},
        {"1 3 2+2 7 kayles", "1 3 2+2 7 kayles"},
        {"1 1+1 1+1+1 0 dawson misere", "1 1+1 1+1+1 0 dawson"
                                        " misere"},
        {"1 3 5 7 sub:1,2 misere", "1 3 5 7 sub:1,2 misere"},
        {"1 3 5 7 9 11 13 15 17 moore:3", "1 3 5 7 9 11 13 15 17 moore:3"},
        {"1 3 2+2 7", ""},        // heaps in Nim
        {"1 3 3+2 7 kayles", ""}, // 3 + 1 + 2 places in a row of 5
        {"1 3 0+2 7 kayles", ""}, // an empty heap
        {"1 3 2++2 7 kayles", ""},
        {"9 9 9", ""},
        {"1 3", ""},
        {"1 3 5 7 9 11 13 15 17 19", ""},
        {"0 0 0 kayles", ""},
        {"1 3 5 7 chess", ""},
        {"1 3 5 x", ""},
        {"", ""},
    };
    for (const Cas& c : cas) {
        QString raison;
        const std::optional<TPositionRegle> p =
            LireCodeVariante(QString::fromLatin1(c.code), &raison);
        EXPECT_EQ(p ? CodeVariante(*p) : QString(), QString::fromLatin1(c.ecrit)) << c.code;
        EXPECT_EQ(raison.isEmpty(), p.has_value()) << c.code;
    }
    EXPECT_EQ(LireCodeVariante(QString(CodeVarianteMax + 1, u' ') + u'1'), std::nullopt);
}

TEST(Analysis, MovesReadAndWrittenBack) {
    for (const char* mot : {"4:2", "4:2@3", "1:1+3:2", "9:17@1"}) {
        const std::optional<TCoupVariante> coup = LireCoupVariante(QString::fromLatin1(mot));
        ASSERT_TRUE(coup) << mot;
        EXPECT_EQ(TexteCoupVariante(*coup), QString::fromLatin1(mot));
    }
    for (const char* mot : {"4:", ":2", "4:2@0", "4:2@", "a:b", "4:2+", "4-2", "4:2@3@4"})
        EXPECT_EQ(LireCoupVariante(QString::fromLatin1(mot)), std::nullopt) << mot;
}

TEST(Analysis, AnalyseWorkedOutByHand) {
    struct Cas {
        const char* code;
        const char* sortie;
    } cas[] = {
        {"1 3 5 7", "position: 1 3 5 7\nverdict: loss\nvalue: 0\nmoves:\n"},
        // 1 ^ 3 ^ 5 ^ 6 = 1: one pawn from any odd row.
        {"1 3 5 6", "position: 1 3 5 6\nverdict: win\nvalue: 1\nmoves: 1:1 2:1 3:1\n"},
        // A Kayles heap of 3 is worth 3; only the middle pawn leaves 1 + 1, worth 0.
        {"0 0 3 kayles", "position: 0 0 3 kayles\nverdict: win\nvalue: 3\nmoves: 3:1@2\n"},
        // Dawson's Kayles cannot take a lone pawn: no move, lost.
        {"1 1+1 0 dawson", "position: 1 1+1 0 dawson\nverdict: loss\nvalue: 0\nmoves:\n"},
        // Three single pawns in Nim_2: three 1s in the units column, lost; no heap value.
        {"1 1 1 moore:2", "position: 1 1 1 moore:2\nverdict: loss\nmoves:\n"},
        // Two rows of 1 and 2 under Nim_2: both emptied at once.
        {"1 2 0 moore:2", "position: 1 2 0 moore:2\nverdict: win\nmoves: 1:1+2:2\n"},
        // Misère: the lone pawn must be taken.
        {"1 0 0 kayles misere", "position: 1 0 0 kayles misere\nverdict: loss\nmoves:\n"},
        // Misère {1, 3}: leaving 3, or 1 and 2, or 1 alone loses for the opponent.
        {"1 3 0 sub:1,3 misere",
         "position: 1 3 0 sub:1,3 misere\nverdict: win\nmoves: 1:1 2:1 2:3\n"},
    };
    for (const Cas& c : cas) {
        const TSortieAnalyse s = Analyser(QString::fromLatin1(c.code));
        EXPECT_EQ(s.Code, 0) << c.code;
        EXPECT_EQ(s.Sortie.toStdString(), c.sortie) << c.code;
        EXPECT_EQ(s.Erreur, QString());
    }
    const TSortieAnalyse faute = Analyser(QStringLiteral("1 3 5 7 octal:0.8"));
    EXPECT_EQ(faute.Code, 2);
    EXPECT_EQ(faute.Sortie, QString());
    EXPECT_TRUE(faute.Erreur.contains(QStringLiteral("octal code"))) << faute.Erreur.toStdString();
    // The misère search refuses a position it cannot finish.
    EXPECT_EQ(Analyser(QStringLiteral("1 3 5 7 9 11 13 15 17 kayles misere")).Code, 2);
}

// --analyse on every position of up to 4 rows, as its code reads back, against the search.
TEST(Analysis, AnalyseAgreesWithTheSearchOnEverySmallPosition) {
    TRegle sub;
    sub.Famille = TFamille::Soustraction;
    sub.Ensemble = {1, 3, 4};
    TRegle moore;
    moore.Famille = TFamille::Moore;
    for (TRegle regle : {TRegle{}, sub, Kayles(), DawsonKayles(), moore})
        for (bool misere : {false, true}) {
            regle.Misere = misere;
            TRechercheNaive naive(regle);
            const bool octal = regle.Famille == TFamille::Octal;
            int fautes = 0;
            for (std::uint32_t bits = 0; bits < (1u << 16) && fautes < 5; ++bits) {
                TPositionRegle p{{}, regle};
                p.Position.NbLignes = 4;
                const std::uint32_t rangs[] = {bits & 1, bits >> 1 & 7, bits >> 4 & 31,
                                               bits >> 9 & 127};
                bool pions = false;
                bool gauche = true; // every row's pawns from the left
                for (int i = 1; i <= 4; ++i) {
                    const std::uint32_t r = rangs[i - 1];
                    p.Position.Places[std::size_t(i)] = r;
                    pions = pions || r != 0;
                    gauche = gauche && (r & (r + 1)) == 0;
                }
                // The families that play counts: one layout per count.
                if (!pions || (!octal && !gauche))
                    continue;
                const QString code = CodeVariante(p);
                const std::optional<TPositionRegle> lue = LireCodeVariante(code);
                ASSERT_TRUE(lue) << code.toStdString();
                QString attendu = QStringLiteral("verdict: %1\n")
                                      .arg(naive.Perdante(lue->Position) ? QStringLiteral("loss")
                                                                         : QStringLiteral("win"));
                std::vector<TCoupVariante> gagnants;
                for (const TCoupVariante& c : CoupsLegaux(regle, lue->Position))
                    if (naive.Perdante(Appliquer(lue->Position, c)))
                        gagnants.push_back(c);
                std::sort(gagnants.begin(), gagnants.end(), AvantCoup);
                QStringList coups{QStringLiteral("moves:")};
                for (const TCoupVariante& c : gagnants)
                    coups << TexteCoupVariante(c);
                const QString sortie = Analyser(code).Sortie;
                const bool bon =
                    sortie.contains(attendu) && sortie.section(u'\n', -2, -2) == coups.join(u' ');
                if (!bon && ++fautes)
                    ADD_FAILURE() << code.toStdString() << "\n" << sortie.toStdString();
            }
        }
}

TEST(Analysis, ValuesAndTheirPeriod) {
    struct Cas {
        const char* regle;
        const char* n;
        const char* sortie;
    } cas[] = {
        {"sub:1,3,4", "14", "0 1 0 1 2 3 2 0 1 0 1 2 3 2 0\nperiod: 7 from 0\n"},
        {"kayles", "12", "0 1 2 3 1 4 3 2 1 4 2 6 4\nperiod: unknown up to 12\n"},
        {"nim", "3", "0 1 2 3\nperiod: unknown up to 3\n"},
        {"dawson normal", "0", "0\nperiod: unknown up to 0\n"},
    };
    for (const Cas& c : cas) {
        const TSortieAnalyse s = ValeursTas(QString::fromLatin1(c.regle), QString::fromLatin1(c.n));
        EXPECT_EQ(s.Code, 0) << c.regle;
        EXPECT_EQ(s.Sortie, QString::fromLatin1(c.sortie)) << c.regle;
    }
    EXPECT_TRUE(ValeursTas(QStringLiteral("kayles"), QStringLiteral("200"))
                    .Sortie.endsWith(QStringLiteral("\nperiod: 12 from 71\n")));
    for (auto [regle, n] : {std::pair{"moore:2", "10"},
                            {"kayles misere", "10"},
                            {"kayles", "-1"},
                            {"kayles", "20001"},
                            {"kayles", "ten"},
                            {"kayles", ""},
                            {"octal:0.8", "5"}}) {
        const TSortieAnalyse s = ValeursTas(QString::fromLatin1(regle), QString::fromLatin1(n));
        EXPECT_EQ(s.Code, 2) << regle << ' ' << n;
        EXPECT_TRUE(s.Sortie.isEmpty());
        EXPECT_FALSE(s.Erreur.isEmpty());
    }
}

// The real program, with no display: both analyses print and stop.
TEST(Analysis, TheProgramAnalysesWithoutADisplay) {
    const CasSansEcran cas[] = {
        {{"--analyse", "0 0 3 kayles"}, 0, "verdict: win\nvalue: 3\nmoves: 3:1@2\n", ""},
        {{"--values", "sub:1,2,3", "7"}, 0, "0 1 2 3 0 1 2 3\nperiod: 4 from 0\n", ""},
        {{"--analyse", "9 9 9"}, 2, "", "pionnade: bad position \"9 9 9\""},
        {{"--values", "kayles"}, 2, "", "--values a rule and a size"},
        {{"--analyse", "1 3 5 7", "--misere"}, 2, "", "--analyse takes a code alone"},
        {{"--help"}, 0, "--values <rule>", ""},
    };
    for (const CasSansEcran& c : cas)
        verifierSansEcran(c);
}

} // namespace
