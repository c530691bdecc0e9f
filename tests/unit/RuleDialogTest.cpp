// The rule dialog: its fields read as the rule expected or refused with the field at fault;
// the rules' names and sentences; the dialog's fields, faults shown beside them with OK
// disabled, misère not offered where its search does not fit (asked only when a parameter
// is settled, never while typing), the sentence of when the rule applies, its labels and
// keys; and the texts of every shipped language.
#include "TestSupport.h"
#include "dialogs/ChoixRegle.h"
#include "dialogs/DialogueRegle.h"
#include "dialogs/TextesRegle.h"
#include "game/JeuParfait.h"
#include "game/MotsRegle.h"
#include "platform/io/IniFile.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Checks the choice of a rule from the inside out: first the plain conversion between field texts
// and a rule, then the names and sentences built from a rule, then the language files, and last
// the real window driven by keys and clicks. Mots builds both the inputs and the expected rules,
// and accepted choices are compared as the words MotsRegle writes, so spacing, order and
// duplicates in a field do not matter. The window tests share a fixture whose ouvrir passes in a
// check that logs each misère question in demandes and answers from a list, which keeps the real
// search out of them. Visibility, focus and the moment a field is settled all count there, so the
// order of the simulated actions is part of each test.
QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// Words that cannot be read record a failure but the test goes on with a default rule, so the
// optional is not dereferenced empty. An ending left out means the normal one: "octal:0.6" equals
// the rule the dialog gives with R_Normale checked.
TRegle Mots(const char* mots) {
    const std::optional<TRegle> regle = LireMotsRegle(QString::fromLatin1(mots));
    EXPECT_TRUE(regle) << mots;
    return regle.value_or(TRegle{});
}

// A set of n numbers, 1 to n.
QString Suite(int n) {
    // Suite(3) gives "1,2,3", without spaces. Suite(10000) is 48,893 characters long, which sends
    // it through the paste branch of taper in the dialog tests.
    QStringList nombres;
    for (int i = 1; i <= n; ++i)
        nombres << QString::number(i);
    return nombres.join(QLatin1Char(','));
}

TEST(RuleChoice, FieldsGiveTheRuleOrTheFieldAtFault) {
    using F = TFauteChoix;
    // A null mots means a refusal, except in the row of exactly SoustractionMaxNombres numbers:
    // null beside Aucune there marks an accepted rule whose words are not spelled out, and the
    // loop handles it apart. The accepted rows also fix the normal form: " 4 3  1 " becomes
    // sub:1,3,4, "2,2 , 5" loses its duplicate, 0.40 its final zero, and 0.77 turns into kayles.
    const struct {
        TFamille famille;
        QString texte; // the family's field
        bool misere;
        const char* mots; // the rule expected, or nullptr
        F faute;
    } cas[] = {
        {TFamille::Nim, "", false, "normal", F::Aucune},
        {TFamille::Nim, "", true, "misere", F::Aucune},
        {TFamille::Soustraction, "1, 3, 4", false, "sub:1,3,4 normal", F::Aucune},
        {TFamille::Soustraction, " 4 3  1 ", true, "sub:1,3,4 misere", F::Aucune},
        {TFamille::Soustraction, "2,2 , 5", false, "sub:2,5 normal", F::Aucune},
        {TFamille::Soustraction, "", false, nullptr, F::Ensemble},
        {TFamille::Soustraction, "1,,3", false, nullptr, F::Ensemble},
        {TFamille::Soustraction, "0, 1", false, nullptr, F::Ensemble},
        {TFamille::Soustraction, "1001", false, nullptr, F::Ensemble},
        {TFamille::Soustraction, "1, a", false, nullptr, F::Ensemble},
        {TFamille::Soustraction, Suite(SoustractionMaxNombres), false, nullptr, F::Aucune},
        {TFamille::Soustraction, Suite(SoustractionMaxNombres + 1), false, nullptr, F::Ensemble},
        {TFamille::Soustraction, Suite(10000), false, nullptr, F::Ensemble},
        {TFamille::Octal, "0.77", true, "kayles misere", F::Aucune},
        {TFamille::Octal, " 0.07 ", false, "dawson normal", F::Aucune},
        {TFamille::Octal, "0.137", false, "dawson-chess normal", F::Aucune},
        {TFamille::Octal, "0.40", false, "octal:0.4 normal", F::Aucune},
        {TFamille::Octal, "0.78", false, nullptr, F::Code},
        {TFamille::Octal, "0.000", false, nullptr, F::Code},
        {TFamille::Octal, "77", false, nullptr, F::Code},
        {TFamille::Octal, "", false, nullptr, F::Code},
        {TFamille::Octal, "0." + QString(OctalMaxChiffres + 1, QLatin1Char('7')), false, nullptr,
         F::Code},
        {TFamille::Moore, "2", false, "moore:2 normal", F::Aucune},
        {TFamille::Moore, " 9", true, "moore:9 misere", F::Aucune},
        {TFamille::Moore, "0", false, nullptr, F::K},
        {TFamille::Moore, "1", false, nullptr, F::K},
        {TFamille::Moore, "10", false, nullptr, F::K},
        {TFamille::Moore, "", false, nullptr, F::K},
        {TFamille::Moore, "-2", false, nullptr, F::K},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte.left(40).toStdString());
        TChoixRegle choix;
        // Nim has no field, so the conditional below drops its empty text into K. An empty K is
        // refused for Moore, so the Nim rows pass only if K is ignored as well.
        choix.Famille = c.famille;
        // Every field holds something refused but the family's: only that one is read.
        choix.Ensemble = choix.Code = choix.K = QStringLiteral("?");
        (c.famille == TFamille::Soustraction ? choix.Ensemble
         : c.famille == TFamille::Octal      ? choix.Code
                                             : choix.K) = c.texte;
        choix.Misere = c.misere;
        // Starts at Aucune, so an accepted row passes whether RegleDuChoix writes the fault on
        // success or leaves it alone.
        TFauteChoix faute = F::Aucune;
        const std::optional<TRegle> regle = RegleDuChoix(choix, &faute);
        // The longest set allowed is checked by its size. It must skip the checks below, because
        // its null mots would be taken for an expected refusal.
        if (c.famille == TFamille::Soustraction && c.texte == Suite(SoustractionMaxNombres)) {
            ASSERT_TRUE(regle);
            EXPECT_EQ(int(regle->Ensemble.size()), SoustractionMaxNombres);
            continue;
        }
        EXPECT_EQ(faute, c.faute);
        // An ASSERT leaves the whole test, not just this row. It has to, since a rule accepted
        // against a null mots would otherwise reach the comparison of words with no text to
        // compare.
        ASSERT_EQ(regle.has_value(), c.mots != nullptr);
        if (regle) {
            EXPECT_EQ(MotsRegle(*regle), QLatin1String(c.mots));
        }
    }
}

TEST(RuleChoice, EveryRuleShowsInFieldsThatGiveItBack) {
    for (const char* mots :
         {"normal", "misere", "sub:1,3,4 misere", "sub:7 normal", "kayles normal", "dawson misere",
          "octal:0.4 normal", "moore:3 misere"}) {
        const TRegle regle = Mots(mots);
        // An empty optional is unequal to any rule, so a refusal of the fields fails here just as
        // a changed rule does.
        EXPECT_EQ(RegleDuChoix(ChoixDeRegle(regle)), regle) << mots;
    }
}

TEST(RuleTexts, NamesAndSentencesOfEachFamily) {
    const TTextesRegle t;
    const struct {
        const char* mots;
        const char* nom;
        const char* titre; // the caption "T" headed by the rule
    } cas[] = {
        {"normal", "Nim", "T"},
        {"misere", "Nim misère", "T"}, // Nim's ending is the window's own text
        {"kayles", "Kayles", "Kayles - T"},
        {"kayles misere", "Kayles misère", "Kayles misère - T"},
        {"dawson", "Kayles de Dawson", "Kayles de Dawson - T"},
        {"dawson-chess misere", "Échecs de Dawson misère", "Échecs de Dawson misère - T"},
        {"octal:0.4", "Octal 0.4", "Octal 0.4 - T"},
        {"sub:1,3,4", "Soustraction {1, 3, 4}", "Soustraction {1, 3, 4} - T"},
        {"moore:3 misere", "Nim de Moore (k = 3) misère", "Nim de Moore (k = 3) misère - T"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(NomRegle(Mots(c.mots), t), u8(c.nom)) << c.mots;
        // Nim misère has a name of its own but leaves the caption at "T", while a misère variant
        // puts its name in front. A caller that needs Nim's ending in a caption must add it
        // itself.
        EXPECT_EQ(AvecNomRegle(Mots(c.mots), QStringLiteral("T"), t), u8(c.titre)) << c.mots;
    }
    EXPECT_EQ(PhraseRegle(Mots("sub:1,3,4"), t),
              u8("Prenez dans une seule ligne un nombre de pions parmi 1, 3, 4. Qui ne peut "
                 "plus jouer perd."));
    EXPECT_EQ(PhraseRegle(Mots("moore:3 misere"), t),
              u8("Prenez autant de pions que vous voulez dans une à 3 lignes à la fois. Qui ne "
                 "peut plus jouer gagne."));
    // The space after the code is part of the check: a sentence that wrote 0.40 would not match.
    EXPECT_TRUE(PhraseRegle(Mots("octal:0.4"), t).contains(QLatin1String("code 0.4 ")));
    // Each named game has a sentence of its own.
    QStringList phrases;
    for (const char* mots : {"normal", "kayles", "dawson", "dawson-chess", "octal:0.4"})
        phrases << PhraseRegle(Mots(mots), t);
    // Five sentences go in and five must remain: two games sharing a sentence would bring the
    // count down to four.
    phrases.removeDuplicates();
    EXPECT_EQ(phrases.size(), 5);

    // A language's format without its places leaves the caption alone.
    TTextesRegle sansPlace;
    // Filling a format that has no places would show "Variante" and lose the caption itself, so
    // such a format has to be ignored.
    sansPlace.TitreVariante = QStringLiteral("Variante");
    EXPECT_EQ(AvecNomRegle(Kayles(), QStringLiteral("T"), sansPlace), QStringLiteral("T"));
}

// Every shipped language gives the dialog's texts with their places, and the English,
// German and Spanish ones no French punctuation.
TEST(RuleTexts, EveryLanguageGivesThemWithTheirPlaces) {
    // Texts shown as they are. A percent sign in one of them would reach the player unreplaced, so
    // none is allowed.
    const char* const cles[] = {"Caption",
                                "Famille",
                                "Ensemble",
                                "Jeu",
                                "Code",
                                "K",
                                "Fin",
                                "Normale",
                                "Misere",
                                "FamilleNim",
                                "FamilleSoustraction",
                                "FamilleOctal",
                                "FamilleMoore",
                                "Kayles",
                                "Dawson",
                                "DawsonEchecs",
                                "Autre",
                                "CoupNim",
                                "CoupKayles",
                                "CoupDawson",
                                "CoupDawsonEchecs",
                                "FinNormale",
                                "FinMisere",
                                "NouvellePartie",
                                "MemePartie",
                                "Enigmes"};
    // Each key with the number of places its text must hold, numbered from %1. A text that gains
    // or loses an argument in the program needs its count changed here and its line changed in the
    // four language files.
    const std::pair<const char*, int> formats[] = {
        {"NomSoustraction", 1}, {"NomOctal", 1},         {"NomMoore", 1},  {"NomMisere", 1},
        {"TitreVariante", 2},   {"CoupSoustraction", 1}, {"CoupOctal", 1}, {"CoupMoore", 1},
        {"FauteEnsemble", 2},   {"FauteCode", 1},        {"FauteK", 2},    {"MisereNonOfferte", 1}};
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        const platform::IniFile langue(QStringLiteral(PIONNADE_SOURCE_LANG "/%1.nlg").arg(n));
        const QString section = QStringLiteral("Regle");
        QStringList textes;
        for (const char* cle : cles) {
            // The empty default makes a missing key look like an empty text, so both fail the next
            // check.
            textes << langue.readString(section, QLatin1String(cle), QString());
            EXPECT_FALSE(textes.back().isEmpty()) << cle;
            EXPECT_FALSE(textes.back().contains(QLatin1Char('%'))) << cle;
        }
        for (const auto& [cle, places] : formats) {
            textes << langue.readString(section, QLatin1String(cle), QString());
            EXPECT_EQ(textes.back().count(QLatin1Char('%')), places) << cle;
            // The pattern keeps its first percent sign and has %1 replaced by p, giving "%1" and
            // then "%2". Together with the exact count above, this proves that each place occurs
            // once and that no stray percent sign is left.
            for (int p = 1; p <= places; ++p)
                EXPECT_TRUE(textes.back().contains(QStringLiteral("%%1").arg(p))) << cle;
        }
        // The menu's text lives in another section but joins the same list, so the punctuation
        // check below covers it too.
        textes << langue.readString(QStringLiteral("AccueilNim"), QStringLiteral("MenuRegle"),
                                    QString());
        EXPECT_FALSE(textes.back().isEmpty());
        // Language 0 is the French one, where these marks are correct.
        if (n == 0)
            continue;
        for (const QString& texte : textes)
            for (const char* francais : {"«", "»", " :", " ;"})
                EXPECT_FALSE(texte.contains(u8(francais))) << texte.toStdString();
    }
}

// ---- The dialog ------------------------------------------------------------------------

class RuleDialog : public ::testing::Test {
protected:
    // The dialog on a rule, the game running under enCours, on n rows; misère is offered
    // unless the rule's words (normal) are in pasOfferte.
    std::unique_ptr<TRegleWindow> ouvrir(const char* mots, int n = 5,
                                         const char* enCours = "normal",
                                         QStringList pasOfferte = {},
                                         std::map<QString, bool>* connues = nullptr) {
        TContexteRegle contexte;
        contexte.Regle = Mots(mots);
        contexte.EnCours = Mots(enCours);
        contexte.NbLignes = n;
        // The map is handed over by pointer and filled by the dialog, so it must outlive the
        // window. Null, the default, leaves the dialog with no answers from an earlier opening.
        contexte.MisereConnue = connues;
        // The check runs long after ouvrir has returned, so it holds its own copy of pasOfferte.
        // It also holds the fixture, whose demandes it appends to, so the window must not outlive
        // the test.
        auto w = std::make_unique<TRegleWindow>(
            nullptr, nullptr, contexte, [this, pasOfferte](const TRegle& regle, int lignes) {
                EXPECT_TRUE(regle.Misere);
                // MotVariante leaves out the ending and is empty for Nim: a subtraction game on 7
                // rows is logged as "sub:1,2/7", Nim as "/7".
                demandes << QStringLiteral("%1/%2").arg(MotVariante(regle)).arg(lignes);
                // The rule asked about is misère, while pasOfferte lists normal words. The ending
                // is switched on a copy before the lookup, otherwise nothing in the list would
                // match.
                TRegle normale = regle;
                normale.Misere = false;
                return !pasOfferte.contains(MotsRegle(normale));
            });
        // A child widget counts as visible only once its window is shown, so the isVisible checks
        // depend on this call.
        w->show();
        return w;
    }
    // Replaces the field's text as a user would, through key events. Typing over the selection
    // removes the old text, but an empty text types nothing, hence the Delete key. The field is
    // not settled by this: a test that needs editingFinished emits it afterwards.
    static void taper(QLineEdit* champ, const QString& texte) {
        champ->setFocus();
        champ->selectAll();
        if (texte.isEmpty())
            QTest::keyClick(champ, Qt::Key_Delete);
        // A long text is pasted, as a player would.
        if (texte.size() <= 40) {
            QTest::keyClicks(champ, texte);
        } else {
            // Overwrites the clipboard, whose former content is not put back.
            QApplication::clipboard()->setText(texte);
            QTest::keySequence(champ, QKeySequence::Paste);
        }
    }
    // Qt emits activated for a user's choice but not for setCurrentIndex, so the signal is sent by
    // hand once the index is in place.
    static void choisir(QComboBox* liste, int index) {
        liste->setCurrentIndex(index);
        emit liste->activated(index);
    }
    static bool ok(const TRegleWindow& w) {
        return w.Boutons->button(QDialogButtonBox::Ok)->isEnabled();
    }

    // Kept in the order asked, and empty at the start of each test because the fixture is built
    // anew. A size that does not grow proves that a step asked nothing.
    QStringList demandes; // the misère checks asked, "variant/rows"
};

TEST_F(RuleDialog, OpensOnTheRuleChosenWithItsFieldAndSentence) {
    auto w = ouvrir("kayles misere");
    // The families are numbered in list order: 0 Nim, 1 subtraction, 2 octal, 3 Moore. The tests
    // below choose them by these numbers.
    EXPECT_EQ(w->BoxFamille->currentIndex(), 2);
    EXPECT_EQ(w->BoxJeu->currentText(), QStringLiteral("Kayles (0.77)"));
    EXPECT_EQ(w->E_Code->text(), QStringLiteral("0.77"));
    EXPECT_TRUE(w->R_Misere->isChecked());
    EXPECT_TRUE(w->E_Code->isVisible());
    EXPECT_FALSE(w->E_Ensemble->isVisible());
    EXPECT_FALSE(w->E_K->isVisible());
    EXPECT_FALSE(w->L_Faute->isVisible());
    // The expected sentence is the normal one with its ending swapped, so the dialog must take its
    // ending from the radio button and leave the rest unchanged.
    EXPECT_EQ(
        w->L_Phrase->text(),
        PhraseRegle(Kayles(), w->Textes()).replace(w->Textes().FinNormale, w->Textes().FinMisere));
    EXPECT_EQ(w->Regle(), Mots("kayles misere"));
    EXPECT_TRUE(ok(*w));

    // A game by its name fills the code; a code typed names its game.
    choisir(w->BoxJeu, 1);
    EXPECT_EQ(w->E_Code->text(), QStringLiteral("0.07"));
    taper(w->E_Code, QStringLiteral("0.137"));
    EXPECT_EQ(w->BoxJeu->currentIndex(), 2);
    taper(w->E_Code, QStringLiteral("0.4"));
    EXPECT_EQ(w->BoxJeu->currentText(), w->Textes().Autre);
    // The ending survives each change of game and of code since the dialog was opened on misère.
    EXPECT_EQ(w->Regle(), Mots("octal:0.4 misere"));
    EXPECT_TRUE(w->L_Phrase->text().contains(QLatin1String("0.4")));

    // Another family shows its own field and sentence.
    choisir(w->BoxFamille, 3);
    EXPECT_TRUE(w->E_K->isVisible());
    EXPECT_FALSE(w->E_Code->isVisible());
    // Nothing has been typed in K yet: the field comes filled with 2, so choosing Moore gives a
    // valid rule at once.
    EXPECT_EQ(w->Regle(), Mots("moore:2 misere"));
    taper(w->E_K, QStringLiteral("4"));
    EXPECT_TRUE(w->L_Phrase->text().contains(QLatin1String(" 4 ")));
}

TEST_F(RuleDialog, ABadParameterIsRefusedBesideItsFieldWithOKDisabled) {
    // The field is a pointer to member because the table is written before the window exists; the
    // loop applies it to the open window.
    const struct {
        int famille;
        QLineEdit* TRegleWindow::*champ;
        QString texte;
    } cas[] = {
        {2, &TRegleWindow::E_Code, "0.78"},
        {2, &TRegleWindow::E_Code, ""},
        {2, &TRegleWindow::E_Code, "0." + QString(40, QLatin1Char('7'))},
        {1, &TRegleWindow::E_Ensemble, Suite(10000)},
        {1, &TRegleWindow::E_Ensemble, ""},
        {3, &TRegleWindow::E_K, "0"},
    };
    auto w = ouvrir("normal");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte.left(20).toStdString());
        choisir(w->BoxFamille, c.famille);
        QLineEdit* champ = (*w).*c.champ;
        // One dialog serves all the rows, so the valid text is kept and typed back at the end.
        // Without that, the next row on the same field would start from a refused value.
        const QString avant = champ->text();
        taper(champ, c.texte);
        EXPECT_FALSE(ok(*w));
        EXPECT_FALSE(w->Regle());
        EXPECT_TRUE(w->L_Faute->isVisible());
        EXPECT_FALSE(w->L_Faute->text().isEmpty());
        // A screen reader hears it with the field.
        EXPECT_EQ(champ->accessibleDescription(), w->L_Faute->text());
        EXPECT_TRUE(w->L_Phrase->text().isEmpty());
        // Return does not take it.
        QTest::keyClick(champ, Qt::Key_Return);
        // Return in a line edit presses the dialog's default button, which has no effect while OK
        // is disabled.
        EXPECT_TRUE(w->isVisible());
        taper(champ, avant);
        EXPECT_TRUE(ok(*w));
        EXPECT_FALSE(w->L_Faute->isVisible());
        EXPECT_TRUE(champ->accessibleDescription().isEmpty());
    }
    choisir(w->BoxFamille, 3);
    taper(w->E_K, QStringLiteral("0"));
    EXPECT_EQ(w->L_Faute->text(), u8("Un nombre de 2 à 9."));
}

TEST_F(RuleDialog, MisereIsAskedWhenAParameterIsSettledNeverWhileTyping) {
    auto w = ouvrir("sub:1,2 normal", 7);
    EXPECT_EQ(demandes, QStringList({"sub:1,2/7"})); // on opening
    // The text passes through "1" and "1, 3", both valid sets, before it is complete. A check on
    // each keystroke would run a search for each of them, and demandes would grow.
    taper(w->E_Ensemble, QStringLiteral("1, 3, 4"));
    EXPECT_EQ(demandes.size(), 1); // typing asks nothing
    // Focus has not left the field, so the signal that settles it is sent by hand.
    emit w->E_Ensemble->editingFinished();
    EXPECT_EQ(demandes.last(), QStringLiteral("sub:1,3,4/7"));
    // Once per rule: the same set again, or a family and back, asks nothing more.
    taper(w->E_Ensemble, QStringLiteral("4,3,1"));
    emit w->E_Ensemble->editingFinished();
    choisir(w->BoxFamille, 0);
    choisir(w->BoxFamille, 1);
    // "4,3,1" is the same rule as "1, 3, 4", so its answer is already known. The one new entry
    // comes from the visit to Nim, and the return to subtraction adds none.
    EXPECT_EQ(demandes, QStringList({"sub:1,2/7", "sub:1,3,4/7", "/7"}));
    // Choosing misère asks for a rule typed but not settled.
    taper(w->E_Ensemble, QStringLiteral("2"));
    // click() does not move the focus, so the question comes from choosing misère and not from the
    // field losing its focus.
    w->R_Misere->click();
    EXPECT_EQ(demandes.last(), QStringLiteral("sub:2/7"));
    EXPECT_EQ(w->Regle(), Mots("sub:2 misere"));

    // The window keeps the answers from one opening to the next.
    std::map<QString, bool> connues;
    demandes.clear();
    // Opened and destroyed at once: what remains is the refusal written in connues.
    ouvrir("kayles", 9, "normal", {"kayles normal"}, &connues).reset();
    // This dialog's own check would offer misère, since its list is empty. The button is disabled
    // all the same, which proves that the stored answer was used. The key joins the normal words
    // and the row count, so another number of rows is another question.
    auto encore = ouvrir("kayles", 9, "normal", {}, &connues);
    EXPECT_EQ(demandes, QStringList({"kayles/9"}));
    EXPECT_FALSE(encore->R_Misere->isEnabled());
    EXPECT_EQ(connues, (std::map<QString, bool>{{"kayles normal@9", false}}));
}

TEST_F(RuleDialog, MisereNotOfferedIsDisabledWithItsReason) {
    auto w = ouvrir("kayles misere", 9, "normal", {"kayles normal", "octal:0.6 normal"});
    EXPECT_FALSE(w->R_Misere->isEnabled());
    // The rule given was misère, but an ending that cannot be offered must not stay checked, so
    // the dialog falls back to the normal one on opening.
    EXPECT_TRUE(w->R_Normale->isChecked());
    EXPECT_TRUE(w->L_Misere->isVisible());
    EXPECT_EQ(w->L_Misere->text(), w->Textes().MisereNonOfferte.arg(9));
    EXPECT_EQ(w->R_Misere->accessibleDescription(), w->L_Misere->text());
    // Another game is offered it again.
    choisir(w->BoxJeu, 1);
    EXPECT_TRUE(w->R_Misere->isEnabled());
    EXPECT_FALSE(w->L_Misere->isVisible());

    // Misère chosen, then a code typed whose misère does not fit: OK asks, keeps the
    // dialog open with the reason, and the normal rule checked.
    w->R_Misere->click();
    taper(w->E_Code, QStringLiteral("0.6"));
    // Typing has asked nothing yet, so the refusal is still unknown and misère stays checked. The
    // question is left to OK.
    EXPECT_TRUE(w->R_Misere->isChecked());
    w->Boutons->button(QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_NE(w->result(), QDialog::Accepted);
    EXPECT_TRUE(w->R_Normale->isChecked());
    EXPECT_FALSE(w->R_Misere->isEnabled());
    // The first click only changed the ending and gave the reason; this second one accepts the
    // normal rule now shown.
    w->Boutons->button(QDialogButtonBox::Ok)->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(w->Regle(), Mots("octal:0.6"));
}

// The search itself: Kayles' misère does not fit on nine rows, and fits on five.
TEST(RuleDialogSearch, MisereOfKaylesIsNotOfferedOnNineRows) {
    TContexteRegle contexte;
    contexte.Regle = Kayles();
    contexte.NbLignes = 9;
    // Without this the test could fail for a change in the search's limits and look like a fault
    // of the dialog.
    ASSERT_FALSE(MisereJouable(Mots("kayles misere"), 9));
    // No check is passed, so the dialog runs its own search, unlike the windows opened by ouvrir.
    TRegleWindow neuf(nullptr, nullptr, contexte);
    EXPECT_FALSE(neuf.R_Misere->isEnabled());
    EXPECT_EQ(neuf.L_Misere->text(),
              u8("La misère n'est pas proposée pour ce jeu sur 9 lignes : sa recherche "
                 "parfaite dépasserait ses limites de mémoire et de temps."));
    contexte.NbLignes = 5;
    TRegleWindow cinq(nullptr, nullptr, contexte);
    EXPECT_TRUE(cinq.R_Misere->isEnabled());
}

TEST_F(RuleDialog, SaysWhetherTheRunningGameGoesOnOrANewOneStarts) {
    auto w = ouvrir("kayles", 5, "kayles");
    EXPECT_EQ(w->L_Application->text(), w->Textes().MemePartie);
    // Only the ending differs from the running game, so it goes on; a change of family, below,
    // starts a new one.
    w->R_Misere->click();
    EXPECT_EQ(w->L_Application->text(), w->Textes().MemePartie);
    choisir(w->BoxFamille, 0);
    EXPECT_EQ(w->L_Application->text(), w->Textes().NouvellePartie);
    EXPECT_TRUE(w->accessibleDescription().endsWith(w->Textes().NouvellePartie));

    TContexteRegle enigmes;
    enigmes.Enigmes = true;
    TRegleWindow pendantEnigmes(nullptr, nullptr, enigmes, [](const TRegle&, int) { return true; });
    EXPECT_EQ(pendantEnigmes.L_Application->text(), pendantEnigmes.Textes().Enigmes);
}

TEST_F(RuleDialog, EveryControlIsLabelledAndTheKeysGoRound) {
    auto w = ouvrir("sub:1,2");
    // Qt reports a focus widget only in the active window, and the focus checks below rely on it.
    QApplication::setActiveWindow(w.get());
    const std::pair<QLabel*, QWidget*> paires[] = {{w->L_Famille, w->BoxFamille},
                                                   {w->L_Ensemble, w->E_Ensemble},
                                                   {w->L_Jeu, w->BoxJeu},
                                                   {w->L_Code, w->E_Code},
                                                   {w->L_K, w->E_K}};
    for (const auto& [etiquette, champ] : paires) {
        EXPECT_EQ(etiquette->buddy(), champ) << etiquette->objectName().toStdString();
        EXPECT_TRUE(etiquette->text().contains(QLatin1Char('&')));
        EXPECT_FALSE(champ->accessibleName().isEmpty());
        // The label's ampersand marks its shortcut and its colon is punctuation; a screen reader
        // would read out either one, so the accessible name must drop both.
        EXPECT_FALSE(champ->accessibleName().contains(QLatin1Char('&')));
        EXPECT_FALSE(champ->accessibleName().endsWith(QLatin1Char(':')));
    }
    EXPECT_EQ(w->E_Ensemble->accessibleName(), QStringLiteral("Nombres permis"));
    EXPECT_FALSE(w->G_Fin->title().isEmpty());

    // Tab: the family, its parameter, the ending, OK, Cancel.
    EXPECT_TRUE(w->BoxFamille->hasFocus());
    // R_Misere is absent because Tab stops once in a group of radio buttons, on the checked one.
    // The fields of the other families are hidden and are passed over.
    QWidget* attendus[] = {w->E_Ensemble, w->R_Normale, w->Boutons->button(QDialogButtonBox::Ok),
                           w->Boutons->button(QDialogButtonBox::Cancel)};
    for (QWidget* attendu : attendus) {
        // Each key goes to the widget that has the focus, so one wrong stop shifts the stops after
        // it; the first failure is the one to read.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), attendu)
            << (QApplication::focusWidget()
                    ? QApplication::focusWidget()->objectName().toStdString()
                    : "none");
    }
    // Its accelerator reaches a field.
    QTest::keyClick(w.get(), Qt::Key_P, Qt::AltModifier);
    // Alt+P is the shortcut in the label of E_Ensemble, and a label passes its shortcut's focus on
    // to its buddy. The focus was on Cancel before.
    EXPECT_EQ(QApplication::focusWidget(), w->E_Ensemble);
    // Escape cancels.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Rejected);
}

TEST_F(RuleDialog, TakesItsTextsFromTheLanguage) {
    const platform::IniFile anglais(QStringLiteral(PIONNADE_SOURCE_LANG "/1.nlg"));
    TContexteRegle contexte;
    contexte.Regle = Mots("moore:2");
    // This window is not shown: texts and accessible names can be read without it.
    TRegleWindow w(nullptr, &anglais, contexte, [](const TRegle&, int) { return true; });
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Rule of the game"));
    EXPECT_EQ(w.BoxFamille->currentText(), QStringLiteral("Moore's Nim"));
    EXPECT_EQ(w.E_K->accessibleName(), QStringLiteral("Rows per move, k"));
    // The 2 comes from k in "moore:2", put in the place of the English format, and the ending is
    // the normal one that those words imply.
    EXPECT_EQ(w.L_Phrase->text(),
              QStringLiteral("Take as many pawns as you like from one to 2 rows at once. "
                             "Whoever cannot move loses."));
}

} // namespace
