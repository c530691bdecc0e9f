// Positions and games as text: the position code both ways, a game written and read back
// under both rules, with every kind of player, from full and partial starts, through the
// model too; the review's verdicts as comments and a person's comments kept beside them;
// variant games (octal runs with gaps, Moore's moves over rows) saved and opened through the
// model; bad records, each refused with its fault and its line, and the faults' texts.
#include "game/Notation.h"

#include "Comptes.h"
#include "game/CodeVariante.h"
#include "game/GenresJoueurs.h"
#include "game/MotsRegle.h"
#include "game/Partie.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

TPosition position(std::initializer_list<int> rangs, bool misere = false) {
    return TPosition{int(rangs.size()), comptes(rangs), misere};
}

} // namespace

TEST(Notation, PositionCodeBothWays) {
    EXPECT_EQ(CodePosition(position({0, 3, 5, 7, 9})), "0 3 5 7 9");
    EXPECT_EQ(CodePosition(position({0, 3, 5, 7, 9}, true)), "0 3 5 7 9 misere");

    struct Cas {
        const char* code;
        std::optional<TPosition> lue;
        TFaute faute;
    };
    const Cas cas[] = {
        {"0 3 5 7 9", position({0, 3, 5, 7, 9}), TFaute::Aucune},
        {"  1 0 0\t misere ", position({1, 0, 0}, true), TFaute::Aucune},
        {"1 3 5 normal", position({1, 3, 5}), TFaute::Aucune},
        {"1 3 5 7 9 11 13 15 17", position({1, 3, 5, 7, 9, 11, 13, 15, 17}), TFaute::Aucune},
        {"", std::nullopt, TFaute::PasUnePosition},
        {"bonjour", std::nullopt, TFaute::PasUnePosition},
        {"1,3,5", std::nullopt, TFaute::PasUnePosition},
        {"1,3,5 misere", std::nullopt, TFaute::PasUnePosition},
        {"1 3", std::nullopt, TFaute::DepartMalForme},
        {"1 3 5 7 9 11 13 15 17 19", std::nullopt, TFaute::DepartMalForme},
        {"1 x 5", std::nullopt, TFaute::DepartMalForme},
        {"1 3 5 x", std::nullopt, TFaute::RegleInconnue},
        {"1 -3 5", std::nullopt, TFaute::DepartMalForme},
        {"2 3 5", std::nullopt, TFaute::CompteHorsPyramide},
        {"1 3 99999999999", std::nullopt, TFaute::CompteHorsPyramide},
        {"0 0 0 0", std::nullopt, TFaute::DepartVide},
        {"1 3 5 misère", position({1, 3, 5}, true), TFaute::Aucune},
        {"1 3 5 Misere", std::nullopt, TFaute::RegleInconnue},
        {"1 3 5 misere misere", std::nullopt, TFaute::RegleInconnue},
        // A variant is read only where the caller plays it.
        {"1 3 5 sub:1,2", std::nullopt, TFaute::RegleNonJouable},
    };
    for (const Cas& c : cas) {
        TErreurNotation erreur;
        EXPECT_EQ(LireCodePosition(QString::fromUtf8(c.code), &erreur), c.lue) << c.code;
        EXPECT_EQ(erreur.Faute, c.faute) << c.code;
        EXPECT_EQ(erreur.Ligne, 0) << c.code;
    }
}

TEST(Notation, GamesReadBackAsWrittenUnderBothRulesWithEveryKind) {
    std::vector<TNotation> parties;
    for (bool misere : {false, true})
        for (const TGenreJoueur& un : GenresJoueurs)
            for (const TGenreJoueur& deux : GenresJoueurs) {
                TNotation n;
                n.Depart = misere ? position({1, 0, 5, 2}, true) : position({1, 3, 5, 7, 9});
                n.Joueurs = {tjHumain, un.Type, deux.Type};
                n.Date = QStringLiteral("2026.12.17");
                n.Coups = misere ? std::vector<TCoupChoisi>{{4, 2}, {3, 5}, {1, 1}}
                                 : std::vector<TCoupChoisi>{{1, 1}, {5, 8}, {3, 4}};
                parties.push_back(n);
            }
    // A game over, no move at all, unknown tags kept in their order with awkward values.
    TNotation finie;
    finie.Depart = position({1, 1, 0});
    finie.Coups = {{2, 1}, {1, 1}};
    finie.AutresTags = {{"Site", "salle \"B\" \\ 2"}, {"Event", "é 中"}};
    parties.push_back(finie);
    TNotation vide;
    vide.Depart = position({0, 0, 0, 0, 0, 0, 0, 0, 17}, true);
    parties.push_back(vide);
    // A subtraction set's game: its rule in the Rule tag, its moves bare of Nim's verdicts.
    TNotation soustraction;
    soustraction.Depart = position({1, 3, 5}, true);
    soustraction.Variante = *LireVariante(u"sub:1,3,4");
    soustraction.Coups = {{3, 4}, {2, 3}};
    parties.push_back(soustraction);

    for (const TNotation& n : parties) {
        const QByteArray texte = EcrireNotation(n);
        TErreurNotation erreur;
        const std::optional<TNotation> lue = LireNotation(texte, &erreur);
        ASSERT_TRUE(lue) << DecrireErreur(erreur).toStdString() << "\n" << texte.toStdString();
        EXPECT_EQ(*lue, n) << texte.toStdString();
        EXPECT_EQ(EcrireNotation(*lue), texte);
    }
    EXPECT_TRUE(EcrireNotation(finie).contains("[Result \"2\"]"));
    EXPECT_TRUE(EcrireNotation(vide).contains("[Result \"*\"]"));
    EXPECT_TRUE(EcrireNotation(vide).contains("[Date \"????.??.??\"]"));
    const QByteArray texte = EcrireNotation(soustraction);
    EXPECT_TRUE(texte.contains("[Rule \"sub:1,3,4 misere\"]")) << texte.toStdString();
    EXPECT_TRUE(texte.contains("\n1. 3:4 2. 2:3\n")) << texte.toStdString();
}

TEST(Notation, PositionCodesNameTheVariantsTheyArePlayedUnder) {
    const TRegle soustraction = *LireVariante(u"sub:1,3,4");
    EXPECT_EQ(CodePosition(position({1, 3, 5, 7}, true), soustraction), "1 3 5 7 sub:1,3,4 misere");
    EXPECT_EQ(CodePosition(position({1, 3, 5}), TRegle{}), "1 3 5");
    struct Cas {
        const char* code;
        std::optional<TPosition> lue;
        TRegle variante;
        TFaute faute;
    };
    const Cas cas[] = {
        {"1 3 5 7 sub:4,1,3 misere", position({1, 3, 5, 7}, true), soustraction, TFaute::Aucune},
        {"1 3 5 sub:1,3,4", position({1, 3, 5}), soustraction, TFaute::Aucune},
        {"1 3 5 nim misère", position({1, 3, 5}, true), TRegle{}, TFaute::Aucune},
        {"1 3 5 misere", position({1, 3, 5}, true), TRegle{}, TFaute::Aucune},
        {"1 3 5 7 kayles", std::nullopt, {}, TFaute::RegleNonJouable},
        {"1 3 2+2 7 kayles misere", std::nullopt, {}, TFaute::RegleNonJouable},
        {"1 3 5 moore:2", std::nullopt, {}, TFaute::RegleNonJouable},
        {"1 3 5 sub:0", std::nullopt, {}, TFaute::RegleInconnue},
        {"1 3 5 octal:0.8", std::nullopt, {}, TFaute::RegleInconnue},
        {"1 3 5 misere sub:1,2", std::nullopt, {}, TFaute::RegleInconnue},
        {"1 3 5 sub:1 misere normal", std::nullopt, {}, TFaute::RegleInconnue},
        {"1 3 sub:1 5", std::nullopt, {}, TFaute::DepartMalForme},
    };
    for (const Cas& c : cas) {
        TErreurNotation erreur;
        TRegle variante = *LireVariante(u"moore:3");
        EXPECT_EQ(LireCodePosition(QString::fromUtf8(c.code), &erreur, nullptr, &variante), c.lue)
            << c.code;
        EXPECT_EQ(erreur.Faute, c.faute) << c.code;
        if (c.lue) {
            EXPECT_EQ(variante, c.variante) << c.code;
        }
    }
    // The rule's words of a long code are cut in the fault.
    TErreurNotation erreur;
    TRegle variante;
    EXPECT_FALSE(LireCodePosition("1 3 5 sub:" + QString(5000, u'1'), &erreur, nullptr, &variante));
    EXPECT_EQ(erreur.Faute, TFaute::RegleInconnue);
    EXPECT_LE(erreur.Mot.size(), MotsRegleMax + 1);
}

TEST(Notation, TheReviewsVerdictsAreTheComments) {
    TNotation n;
    n.Depart = position({1, 3, 5, 7, 9});
    n.Joueurs = {tjHumain, tjHumain, tjPCExpert};
    n.Date = QStringLiteral("2026.12.17");
    n.Coups = {{1, 1}, {5, 8}, {3, 4}};
    EXPECT_EQ(EcrireNotation(n), QByteArray("[Game \"Nim\"]\n"
                                            "[Rule \"normal\"]\n"
                                            "[Start \"1 3 5 7 9\"]\n"
                                            "[Player1 \"human\"]\n"
                                            "[Player2 \"pc-expert\"]\n"
                                            "[Date \"2026.12.17\"]\n"
                                            "[Result \"*\"]\n"
                                            "\n"
                                            "1. 1:1 {throws the win away: 5:9} 2. 5:8 {wins} "
                                            "3. 3:4 {no winning move}\n"));
}

TEST(Notation, TheModelReopensAGameWhereItStopped) {
    for (bool misere : {false, true})
        for (int n : {3, 5, 9}) {
            Partie jeu;
            jeu.ChangerRegle(misere);
            jeu.ChangerTypeJoueur(2, tjPCBete);
            TComptes depart{};
            for (int i = 1; i <= n; ++i)
                depart[i] = i == 2 ? 0 : 2 * i - 1;
            ASSERT_TRUE(jeu.Commencer(n, depart));
            for (int l : {3, 1}) {
                jeu.Selectionner(l, 1);
                jeu.Jouer(1);
            }
            jeu.Selectionner(3, 3); // a selection is no move
            const TNotation notee = jeu.Noter();
            EXPECT_EQ(notee.Depart.Comptes, depart);
            EXPECT_EQ(notee.Coups, (std::vector<TCoupChoisi>{{3, 1}, {1, 1}}));

            Partie ouverte;
            int avis = 0;
            ouverte.Ecouter(&ouverte, [&](Partie::Changements) { ++avis; });
            const std::optional<TNotation> lue = LireNotation(EcrireNotation(notee));
            ASSERT_TRUE(lue);
            ASSERT_TRUE(ouverte.Reprendre(*lue, true));
            EXPECT_EQ(avis, 1);
            EXPECT_EQ(ouverte.Comptes(), jeu.Comptes());
            EXPECT_EQ(ouverte.Tour(), 3);
            EXPECT_EQ(ouverte.Joueur(), 1);
            EXPECT_EQ(ouverte.Misere(), misere);
            EXPECT_EQ(ouverte.TypesJoueurs()[2], tjPCBete);
            EXPECT_EQ(ouverte.Couleur(), 2);
            EXPECT_EQ(ouverte.Noter(), notee);
            // Undo steps back through the record's moves, redo forward again.
            ouverte.ChangerTypeJoueur(2, tjHumain);
            ASSERT_TRUE(ouverte.Annuler());
            EXPECT_EQ(ouverte.NbRestants(1), 1);
            EXPECT_EQ(ouverte.NbRestants(3), 4);
            EXPECT_EQ(ouverte.Joueur(), 2);
            ASSERT_TRUE(ouverte.Annuler());
            EXPECT_EQ(ouverte.Comptes(), depart);
            EXPECT_FALSE(ouverte.Annuler());
            ASSERT_TRUE(ouverte.Retablir());
            EXPECT_EQ(ouverte.NbRestants(3), 4);
        }

    // A record whose moves do not fit changes nothing and tells nothing.
    Partie jeu;
    jeu.Commencer(4);
    int avis = 0;
    jeu.Ecouter(&jeu, [&](Partie::Changements) { ++avis; });
    TNotation faux;
    faux.Depart = position({1, 0, 5});
    faux.Coups = {{1, 1}, {1, 1}};
    EXPECT_FALSE(jeu.Reprendre(faux, false));
    // Nor does a move that the record's rule forbids.
    TNotation variante;
    variante.Depart = position({1, 3, 5});
    variante.Variante = *LireVariante(u"sub:1,2");
    variante.Coups = {{3, 3}};
    EXPECT_FALSE(jeu.Reprendre(variante, false));
    TNotation kayles;
    kayles.Depart = position({1, 3, 5});
    kayles.Variante = Kayles();
    kayles.Places = PositionDeComptes(3, comptes({1, 3, 5}));
    kayles.CoupsVariante = {*LireCoupVariante(u"3:2@2"), *LireCoupVariante(u"3:1@3")};
    EXPECT_FALSE(jeu.Reprendre(kayles, false));
    EXPECT_EQ(avis, 0);
    EXPECT_EQ(jeu.NbLignes(), 4);
}

// A variant game played on the model, saved and opened: the record names the rule, its start
// with the heaps of split rows and its moves by place or over rows; the game opened stands
// where the saved one stood, with the same history to undo.
TEST(Notation, VariantGamesSavedAndOpenedStandWhereTheyStood) {
    using Pions = std::vector<std::pair<int, int>>; // a move's selection: (row, place)
    struct Cas {
        const char* code;
        std::vector<Pions> coups;
        const char* tags;   // the Rule and Start tags as written
        const char* ecrits; // the moves as written
        const char* resultat;
    };
    const Cas cas[] = {
        {"1 3 2+2 7 kayles",
         {{{4, 3}, {4, 4}}, {{3, 4}}, {{4, 6}}},
         "[Rule \"kayles normal\"]\n[Start \"1 3 2+2 7\"]",
         "1. 4:2@3 2. 3:1@4 3. 4:1@6",
         "*"},
        {"1 3 5 7 dawson misere",
         {{{4, 2}, {4, 3}}, {{3, 3}, {3, 4}}},
         "[Rule \"dawson misere\"]\n[Start \"1 3 5 7\"]",
         "1. 4:2@2 2. 3:2@3",
         "*"},
        // Moore's moves name counts: opened, they take the first pawns of their rows.
        {"1 0 3 moore:2",
         {{{1, 1}, {3, 2}}, {{3, 1}, {3, 3}}},
         "[Rule \"moore:2 normal\"]\n[Start \"1 0 3\"]",
         "1. 1:1+3:1 2. 3:2",
         "2"},
    };
    for (const Cas& c : cas) {
        const std::optional<TPositionRegle> depart = LireCodeVariante(QString::fromUtf8(c.code));
        ASSERT_TRUE(depart) << c.code;
        Partie jeu;
        jeu.ChangerRegle(depart->Regle);
        ASSERT_TRUE(jeu.Commencer(depart->Position.NbLignes, depart->Position));
        for (const Pions& coup : c.coups) {
            for (auto [ligne, pion] : coup)
                jeu.Selectionner(ligne, pion);
            ASSERT_NE(jeu.Jouer(2).genre, IssueCoup::Genre::Refuse) << c.code;
        }
        const QByteArray texte = EcrireNotation(jeu.Noter());
        EXPECT_TRUE(texte.contains(c.tags)) << texte.toStdString();
        EXPECT_TRUE(texte.contains(QByteArray("\n") + c.ecrits + "\n")) << texte.toStdString();
        EXPECT_TRUE(texte.contains(QByteArray("[Result \"") + c.resultat + "\"]"))
            << texte.toStdString();

        TErreurNotation erreur;
        const std::optional<TNotation> lue = LireNotation(texte, &erreur);
        ASSERT_TRUE(lue) << DecrireErreur(erreur).toStdString() << "\n" << texte.toStdString();
        EXPECT_EQ(EcrireNotation(*lue), texte);
        Partie ouverte;
        ASSERT_TRUE(ouverte.Reprendre(*lue, false)) << c.code;
        EXPECT_EQ(ouverte.Regle(), jeu.Regle());
        EXPECT_EQ(ouverte.Comptes(), jeu.Comptes());
        if (depart->Regle.Famille == TFamille::Octal) {
            EXPECT_EQ(ouverte.PositionVariante(), jeu.PositionVariante()) << c.code;
        }
        EXPECT_EQ(ouverte.Tour(), jeu.Tour());
        EXPECT_EQ(ouverte.Joueur(), jeu.Joueur());
        EXPECT_EQ(ouverte.Issue(), jeu.Issue());
        EXPECT_EQ(ouverte.Noter(), jeu.Noter());
        ASSERT_EQ(ouverte.Historique().Joues().size(), c.coups.size());
        for (std::size_t k = 0; k < c.coups.size(); ++k)
            EXPECT_EQ(CoupVariante(ouverte.Historique().Joues()[k], ouverte.Regle()),
                      CoupVariante(jeu.Historique().Joues()[k], jeu.Regle()));
        // Undo takes back every move to the very start, gaps included.
        while (ouverte.Annuler()) {
        }
        EXPECT_EQ(ouverte.PositionVariante(), depart->Position) << c.code;
    }
}

TEST(Notation, BadRecordsNameTheirFaultAndLine) {
    const char* const Tete = "[Game \"Nim\"]\n[Start \"1 3 5\"]\n";
    struct Cas {
        QByteArray texte;
        TFaute faute;
        int ligne;
        std::string mot;
    };
    const Cas cas[] = {
        {QByteArray(Tete) + "\n1. 2:4\n", TFaute::TropDePions, 4, "2:4"},
        {QByteArray(Tete) + "1. 3:5 2. 3:1", TFaute::TropDePions, 3, "3:1"},
        {QByteArray(Tete) + "1. 4:1", TFaute::LigneHorsPlateau, 3, "4:1"},
        {QByteArray(Tete) + "0:1", TFaute::LigneHorsPlateau, 3, "0:1"},
        {QByteArray(Tete) + "1. 3:99999", TFaute::TropDePions, 3, "3:99999"},
        {QByteArray(Tete) + "1. 3:0", TFaute::CoupMalForme, 3, "3:0"},
        {QByteArray(Tete) + "1. 3-1", TFaute::CoupMalForme, 3, "3-1"},
        {QByteArray(Tete) + "1. 3:1 *", TFaute::CoupMalForme, 3, "*"},
        {QByteArray(Tete) + "1. 3:1 {a comment\nover lines", TFaute::CommentaireOuvert, 3, ""},
        {"[Game \"Nim\"]\n\n1. 1:1\n", TFaute::SansDepart, 1, ""},
        {"[Start \"1 4 5\"]\n", TFaute::CompteHorsPyramide, 1, "4"},
        {"\n[Start \"1 3\"]\n", TFaute::DepartMalForme, 2, ""},
        {"[Start \"0 0 0\"]\n", TFaute::DepartVide, 1, ""},
        {QByteArray(Tete) + "[Rule \"misère \"]\n", TFaute::RegleInconnue, 3, "misère "},
        {QByteArray(Tete) + "[Rule \"sub:1,2  misere\"]\n", TFaute::RegleInconnue, 3,
         "sub:1,2  misere"},
        {QByteArray(Tete) + "[Rule \"octal:0.8\"]\n", TFaute::RegleInconnue, 3, "octal:0.8"},
        {QByteArray(Tete) + "[Rule \"moore:0\"]\n", TFaute::RegleInconnue, 3, "moore:0"},
        {QByteArray(Tete) + "[Rule \"sub:" + QByteArray(300, '1') + "\"]\n", TFaute::RegleInconnue,
         3, "sub:" + std::string(300, '1')},
        // Moves a rule forbids: a count outside a set, a run taken again or too long, more rows
        // than Moore's k; places that are not a move's, heaps outside an octal game.
        {QByteArray(Tete) + "[Rule \"sub:1,3\"]\n1. 3:3 2. 3:2\n", TFaute::CoupInterdit, 4, "3:2"},
        {QByteArray(Tete) + "[Rule \"kayles\"]\n1. 3:2@2 2. 3:1@3\n", TFaute::CoupInterdit, 4,
         "3:1@3"},
        {QByteArray(Tete) + "[Rule \"kayles misere\"]\n1. 3:3@1\n", TFaute::CoupInterdit, 4,
         "3:3@1"},
        {QByteArray(Tete) + "[Rule \"moore:2\"]\n1. 1:1+2:1+3:1\n", TFaute::CoupInterdit, 4,
         "1:1+2:1+3:1"},
        {QByteArray(Tete) + "[Rule \"kayles\"]\n1. 4:1@1\n", TFaute::LigneHorsPlateau, 4, "4:1@1"},
        {QByteArray(Tete) + "[Rule \"kayles\"]\n1. 3:1@\n", TFaute::CoupMalForme, 4, "3:1@"},
        {"[Start \"1 0 0\"]\n[Rule \"kayles\"]\n1. 1:1@1 2. 1:1@1\n", TFaute::PartieFinie, 3,
         "1:1@1"},
        {"[Start \"1 3 2+2\"]\n[Rule \"moore:2\"]\n", TFaute::DepartMalForme, 1, "1 3 2+2"},
        {"[Start \"1 3 2+2 x\"]\n[Rule \"kayles\"]\n", TFaute::DepartMalForme, 1, "1 3 2+2 x"},
        // A move after the last pawn, however it is written.
        {QByteArray(Tete) + "1. 1:1 2. 2:3\n3. 3:5 4. 1:1", TFaute::PartieFinie, 4, "1:1"},
        {QByteArray(Tete) + "1:1 2:3 3:5 4:1", TFaute::PartieFinie, 3, "4:1"},
        {"[Game \"Chess\"]\n[Start \"1 3 5\"]\n", TFaute::JeuInconnu, 1, "Chess"},
        {QByteArray(Tete) + "[Player2 \"PC expert\"]\n", TFaute::JoueurInconnu, 3, "PC expert"},
        {QByteArray(Tete) + "[Result \"1-0\"]\n", TFaute::ResultatInconnu, 3, "1-0"},
        {QByteArray(Tete) + "[Start \"1 3 5\"]\n", TFaute::TagEnDouble, 3, "Start"},
        {QByteArray(Tete) + "[Site \"x\"] 1. 1:1\n", TFaute::TagMalForme, 3, ""},
        {QByteArray(Tete) + "[Site x]\n", TFaute::TagMalForme, 3, ""},
        {QByteArray(Tete) + "[Site \"x]\n", TFaute::TagMalForme, 3, ""},
        {QByteArray(Tete) + "[Site \"a\rb\"]\n", TFaute::TagMalForme, 3, ""}, // a control character
        {QByteArray(Tete) + "1. 1:1 \xff\n", TFaute::PasDuTexte, 3, ""},
        {QByteArray(Tete) + QByteArray("1. 1:1\0", 7), TFaute::PasDuTexte, 3, ""},
    };
    for (const Cas& c : cas) {
        TErreurNotation erreur;
        EXPECT_FALSE(LireNotation(c.texte, &erreur)) << c.texte.toStdString();
        EXPECT_EQ(erreur, (TErreurNotation{c.faute, c.ligne, QString::fromStdString(c.mot)}))
            << c.texte.toStdString() << " -> " << DecrireErreur(erreur).toStdString();
    }
}

TEST(Notation, HandWrittenRecordsRead) {
    // CRLF, a byte-order mark, numbers glued to moves or left out, comments anywhere, no
    // Rule (normal) and no players (humans).
    const std::optional<TNotation> lue =
        LireNotation("\xEF\xBB\xBF[Start \"1 3 5\"]\r\n\r\n{opening} 1.3:2 2... {x}2:1{y}\r\n"
                     "1:1 4. 3:3 {} \r\n");
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->Depart, position({1, 3, 5}));
    EXPECT_EQ(lue->Joueurs, (std::array<TTypeJoueur, 3>{}));
    EXPECT_EQ(lue->Coups, (std::vector<TCoupChoisi>{{3, 2}, {2, 1}, {1, 1}, {3, 3}}));
    EXPECT_EQ(lue->Commentaires, (std::vector<TCommentaire>{{0, "opening"}, {1, "x"}, {2, "y"}}));
    // The rule's word with its accent.
    const std::optional<TNotation> misere = LireNotation("[Start \"1 3 5\"]\n[Rule \"misère\"]\n");
    ASSERT_TRUE(misere);
    EXPECT_TRUE(misere->Depart.Misere);
}

// A person's words stay where they were written, through reading, writing and the model;
// the game's own verdicts are written afresh, never doubled.
TEST(Notation, APersonsCommentsAreKeptBesideTheVerdicts) {
    const QByteArray ecrit = "[Start \"1 3 5\"]\n[Site \"club\"]\n\n"
                             "{my own note: the classic opening}\n"
                             "1. 3:1 {throws the win away: 3:3} {too greedy?\nperhaps}\n"
                             "2. 2:1 {wins} 3. 1:1 {no winning move} {hopeless}\n";
    const std::optional<TNotation> lue = LireNotation(ecrit);
    ASSERT_TRUE(lue);
    const std::vector<TCommentaire> attendus = {
        {0, "my own note: the classic opening"}, {1, "too greedy? perhaps"}, {3, "hopeless"}};
    EXPECT_EQ(lue->Commentaires, attendus);
    const QByteArray reecrit = EcrireNotation(*lue);
    EXPECT_TRUE(reecrit.contains("\n\n{my own note: the classic opening} 1. 3:1 {throws the win "
                                 "away: 3:3}\n{too greedy? perhaps} 2. 2:1 {"))
        << reecrit.toStdString();
    EXPECT_EQ(LireNotation(reecrit), lue);

    // Through the model: kept while the game follows the record, dropped from a move that
    // differs.
    Partie jeu;
    ASSERT_TRUE(jeu.Reprendre(*lue, false));
    EXPECT_EQ(jeu.Noter().Commentaires, attendus);
    ASSERT_TRUE(jeu.Annuler());
    ASSERT_TRUE(jeu.Annuler());
    EXPECT_EQ(jeu.Noter().Commentaires, (std::vector<TCommentaire>{attendus[0], attendus[1]}));
    for (int ligne : {1, 2}) { // three moves again, the second not the record's
        jeu.Selectionner(ligne, 1);
        jeu.Jouer(1);
    }
    ASSERT_EQ(jeu.Noter().Coups.size(), 3u);
    EXPECT_EQ(jeu.Noter().Commentaires, (std::vector<TCommentaire>{attendus[0], attendus[1]}));
    EXPECT_EQ(jeu.Commentaires(lue->Coups), attendus);
    // A comment beyond the last move, in a model's record, is written after it.
    TNotation au_dela = *lue;
    au_dela.Commentaires = {{7, "later {}"}};
    EXPECT_TRUE(EcrireNotation(au_dela).endsWith("3. 1:1 {throws the win away: 3:1} {later {}\n"));
}

// Every fault has its row, in the enum's order, with a key no other fault has; the English
// message names the line once, and the word.
TEST(Notation, EachFaultHasOneRowAndItsMessage) {
    QSet<QString> cles;
    for (std::size_t i = 0; i < TextesFautes.size(); ++i) {
        EXPECT_EQ(std::size_t(TextesFautes[i].Faute), i);
        EXPECT_FALSE(cles.contains(QLatin1String(TextesFautes[i].Cle))) << TextesFautes[i].Cle;
        cles.insert(QLatin1String(TextesFautes[i].Cle));
    }
    EXPECT_EQ(TextesFautes.back().Faute, TFaute::CoupInterdit);
    EXPECT_EQ(DecrireErreur({TFaute::TropDePions, 4, "2:4"}),
              "line 4: the move takes more pawns than the row holds \"2:4\"");
    EXPECT_EQ(DecrireErreur({TFaute::PartieFinie, 8, "1:1"}), "the game is over at line 8 \"1:1\"");
    EXPECT_EQ(DecrireErreur({TFaute::PasUnePosition, 0, ""}),
              "not a position (3 to 9 counts of pawns, then the rule)");
}
