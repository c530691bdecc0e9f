// The languages: the scan for language files, the language menu, the choice remembered in
// the settings, the texts applied to the windows, the shipped files, and the failures of
// every file involved.
#include "TestSupport.h"
#include "WindowTest.h"
#include "dialogs/AboutBox.h"
#include "dialogs/Gagnant.h"
#include "game/FautesNotation.h"
#include "main/AccueilNim.h"
#include "main/Langues.h"
#include "platform/io/Cursors.h"
#include "platform/io/Exceptions.h"
#include "platform/io/Format.h"
#include "platform/io/IniFile.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>
#include <ostream>
#include <sys/stat.h>
#include <tuple>

using testing_support::ProgramDir;
using testing_support::Recorder;

namespace {

// Decodes the UTF-8 literals of this source. The plain QLatin1String used elsewhere in these tests
// is kept for texts without accents.
QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// Lines joined with CR LF, each ended by one, in Windows-1252.
QByteArray cp1252(const QStringList& lines) {
    // The join puts a line end between lines only, so the last one is added by hand: a list
    // holding just "Vide" gives "Vide" and one CR LF.
    QStringEncoder encoder("windows-1252");
    return encoder(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// ---- The pure helpers ------------------------------------------------------------------

TEST(LanguageHelpers, BareNameDropsEveryDirectoryPart) {
    // Both separators count on any platform, since a settings file may hold a path of either kind.
    // "../" ends in a separator and leaves nothing, while ".." has none and stays whole.
    const char* cases[][2] = {
        {"1.nlg", "1.nlg"},
        {"..\\..\\x\\1.nlg", "1.nlg"},
        {"/etc/1.nlg", "1.nlg"},
        {"a/b\\c/2.nlg", "2.nlg"},
        {"C:\\jeu\\3.nlg", "3.nlg"},
        {"../", ""},
        {"..", ".."},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(langues::NomSimple(QLatin1String(c[0])), QLatin1String(c[1])) << c[0];
}

TEST(LanguageHelpers, FileNumberIsTheWholeDecimalBase) {
    // The base ends at the last dot, so "5." reads as 5. A negative number is accepted here:
    // "-1.nlg" is refused later, when the number is used as a menu index.
    const std::pair<const char*, int> valides[] = {{"0.nlg", 0},   {"7.NLG", 7}, {"12.nlg", 12},
                                                   {"-1.nlg", -1}, {"4", 4},     {"5.", 5}};
    for (const auto& [nom, numero] : valides)
        EXPECT_EQ(langues::NumeroFichier(QLatin1String(nom)), numero) << nom;

    // The whole base must be a number, with no blank and no hexadecimal prefix. "1.nlg.bak" loses
    // only its last extension and fails on "1.nlg". 2147483648 is one more than a 32-bit int
    // holds, and must be refused instead of wrapping round.
    const char* invalides[][2] = {
        {"a.nlg", "'a' is not a valid integer value"},
        {"1.nlg.bak", "'1.nlg' is not a valid integer value"},
        {".nlg", "'' is not a valid integer value"},
        {"", "'' is not a valid integer value"},
        {"1 .nlg", "'1 ' is not a valid integer value"},
        {"$1.nlg", "'$1' is not a valid integer value"},
        {"2147483648.nlg", "'2147483648' is not a valid integer value"},
    };
    for (const auto& c : invalides) {
        try {
            langues::NumeroFichier(QLatin1String(c[0]));
            ADD_FAILURE() << "no error for " << c[0];
        } catch (const platform::EConvertError& e) {
            EXPECT_EQ(e.message(), QLatin1String(c[1]));
        }
    }
}

TEST(LanguageHelpers, ItemNumberReadsEveryDigit) {
    // -1 marks a name that is no language item. The prefix is matched with its case and digits
    // alone may follow it. "M_NLG10" must give 10: reading one digit would open language 1.
    const std::pair<const char*, int> cases[] = {{"M_NLG0", 0},  {"M_NLG10", 10}, {"M_NLG123", 123},
                                                 {"M_NLG", -1},  {"M_NLG-1", -1}, {"M_NLG1x", -1},
                                                 {"B_1_pc", -1}, {"m_nlg1", -1}};
    for (const auto& [nom, numero] : cases)
        EXPECT_EQ(langues::NumeroItem(QLatin1String(nom)), numero) << nom;
}

// A language file has exactly one character before its extension. So "..nlg" is taken, its name
// being a dot, while "10.nlg" and ".nlg" are not. The extension matches without case, as "0.NLG"
// shows.
TEST(LanguageHelpers, ScanFindsEveryKindOfEntryAndSortsWithoutCase) {
    QTemporaryDir dir;
    const QString d = dir.path() + QLatin1Char('/');
    for (const char* nom : {"1.nlg", "0.NLG", "B.nlg", "a.nlg", "..nlg", "10.nlg", ".nlg", "x.nlgx",
                            "x.txt", "2.nhs"}) {
        QFile f(d + QLatin1String(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The scan goes by the name alone. A folder, a link and a link to nothing are listed like
    // files, and their faults show up only when their title is read.
    QDir(d).mkdir(QStringLiteral("5.nlg"));
    QFile::link(d + "1.nlg", d + "6.nlg");
    QFile::link(d + "absent", d + "7.nlg");
    EXPECT_EQ(langues::ChercherFichiers(d), QStringList({"..nlg", "0.NLG", "1.nlg", "5.nlg",
                                                         "6.nlg", "7.nlg", "a.nlg", "B.nlg"}));
    // A missing folder is not an error for the scan: it gives an empty list.
    EXPECT_TRUE(langues::ChercherFichiers(d + "absent/").isEmpty());
}

TEST(LanguageHelpers, TitleIsTheFirstLineInWindows1252) {
    QTemporaryDir dir;
    const QString chemin = dir.path() + QStringLiteral("/t.nlg");
    // The first CR or LF ends the title, so a file that starts with a line end has an empty one. A
    // long first line is not cut: all 5000 letters come back. Some literals are split because a
    // letter such as "a" after \xE7 would be taken into the escape.
    const std::pair<QByteArray, QString> cases[] = {
        {"Fran\xE7"
         "ais\r\n[AccueilNim]\r\n",
         u8("Français")},
        {"Espa\xF1ol\n[x]", u8("Español")},
        {"\xA1Hola!\rsuite", u8("¡Hola!")},
        {"\x80uro \x9C", u8("€uro œ")},
        {"Seul", u8("Seul")},
        {"\r\nDeux", QString()},
        {"", QString()},
        {QByteArray(5000, 'x') + "\r\ny", QString(5000, QLatin1Char('x'))},
    };
    for (const auto& [octets, titre] : cases) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
        // Closing writes out the buffered bytes. LireTitre opens the file by its path and could
        // otherwise find it empty or partly written.
        f.close();
        EXPECT_EQ(langues::LireTitre(chemin), titre);
    }

    QDir(dir.path()).mkdir(QStringLiteral("d.nlg"));
    QFile::link(dir.path() + "/absent", dir.path() + "/l.nlg");
    // A pipe would block the start-up until someone wrote to it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.path() + "/p.nlg").constData(), 0600), 0);
    // Whatever exists but is no regular file is refused as "Access denied", here a folder and a
    // pipe. A link to nothing counts as a missing file.
    const std::pair<const char*, const char*> erreurs[] = {{"/d.nlg", "Access denied"},
                                                           {"/absent.nlg", "File not found"},
                                                           {"/l.nlg", "File not found"},
                                                           {"/p.nlg", "Access denied"}};
    for (const auto& [nom, message] : erreurs) {
        try {
            langues::LireTitre(dir.path() + QLatin1String(nom));
            ADD_FAILURE() << "no error for " << nom;
        } catch (const platform::EInOutError& e) {
            EXPECT_EQ(e.message(), QLatin1String(message)) << nom;
        }
    }
}

// ---- The shipped files -----------------------------------------------------------------

const char* const ClesAccueil[] = {"Caption",
                                   "NoSelect",
                                   "MenuCouleurs",
                                   "MenuJoueur1",
                                   "MenuJoueur2",
                                   "MenuJoueurHumain",
                                   "MenuJoueurPC",
                                   "MenuJoueurPCBete",
                                   "MenuJoueurPCExpert",
                                   "MenuLangue",
                                   "B_Nouveau",
                                   "B_Options",
                                   "B_Jouer",
                                   "B_About",
                                   "B_Quitter",
                                   "BoxNbLignes",
                                   "BoxFormes",
                                   "BoxFormes1",
                                   "BoxFormes2",
                                   "BoxFormes3",
                                   "BoxFormes4",
                                   "BoxFormes5",
                                   "BoxFormes6",
                                   "TitreAvertissement",
                                   "TitreInformation",
                                   "Conseil",
                                   "ConseilLibre",
                                   "MenuMisere",
                                   "AccPlateau",
                                   "AccLigne",
                                   "AccLigneUnPion",
                                   "AccPion",
                                   "AccPionSelectionne",
                                   "AccTour",
                                   "MenuAnimations",
                                   "MenuSons",
                                   "MenuOuvrir",
                                   "MenuEnregistrer",
                                   "MenuCopier",
                                   "MenuColler",
                                   "MenuPositionLibre",
                                   "FiltreParties",
                                   "FichierAbsent",
                                   "FichierPasUnFichier",
                                   "FichierTropGrand",
                                   "FichierIllisible",
                                   "FichierNonEnregistre",
                                   "FormatFauteLigne",
                                   "FormatFauteMot",
                                   "PasUnePosition",
                                   "PositionVide",
                                   "CaptionPositionLibre",
                                   "MenuJoueurPCAdaptatif",
                                   "MenuStatistiques",
                                   "ProgresMisDeCote",
                                   "ProgresNonMisDeCote",
                                   "ProgresLigneAbimee",
                                   "ProgresEchec",
                                   "LigneEdition",
                                   "TitreMisere"};
const char* const ClesStatistiques[] = {
    "Caption",    "Adversaire",       "Regle",      "Normale",     "Misere",
    "Parties",    "Gagnees",          "Perdues",    "Abandonnees", "Assistees",
    "Serie",      "MeilleureSerie",   "Classement", "Enigmes",     "SerieEnigmes",
    "Force",      "CourbeClassement", "CourbeJeu",  "CourbeForce", "AxeEnigmes",
    "AxeParties", "NoteAssistees",    "Aucune",     "Effacer",     "Question",
    "Fermer"};
const char* const ClesGagnant[] = {"Caption", "Titre", "Gagnant", "NoteAidee", "NoteForce"};
const char* const ClesAboutBox[] = {"Caption", "Dev",     "Titre",   "TabCreateur", "Version",
                                    "Credits", "TabHist", "InfMail", "InfWeb",      "TabCredits"};
const char* const ClesEnseignement[] = {"Caption",
                                        "Menu",
                                        "Ligne",
                                        "Parite",
                                        "SommeNim",
                                        "FinPartie",
                                        "CoupGagnant",
                                        "AucunCoupGagnant",
                                        "SelectionGagnante",
                                        "SelectionPerdante",
                                        "ExceptionMisere",
                                        "DernierPion",
                                        "UnsImpairs",
                                        "But",
                                        "AccLigne",
                                        "AccLigneUnPion",
                                        "AccSommeNim"};

// A file that cannot be opened gives an empty array. The line end check refuses empty content, so
// a missing shipped file fails its test instead of passing unnoticed.
QByteArray lireOctets(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every line of the bytes ends in CR LF, and no CR or LF stands alone.
bool seulementCrLf(const QByteArray& octets) {
    // This also refuses empty content. A file whose last line has no line end fails here, before
    // the pairs are looked at.
    if (!octets.endsWith("\r\n"))
        return false;
    // Checks each pair from both sides: a CR needs an LF after it and an LF needs a CR before it.
    // In "a\n\r\n" the LF at index 1 follows "a", so the answer is false although the text ends
    // well.
    for (qsizetype i = 0; i < octets.size(); ++i) {
        if (octets[i] == '\r' && (i + 1 == octets.size() || octets[i + 1] != '\n'))
            return false;
        if (octets[i] == '\n' && (i == 0 || octets[i - 1] != '\r'))
            return false;
    }
    return true;
}

// The locale variables for a scope, as a desktop sets them (nullptr: unset).
class LocaleVariables {
public:
    // Takes the variables in POSIX's order of precedence, the order of Noms. The scopes may be
    // nested, as in the test that sets German inside a fixture whose own scope is still open: each
    // one puts back what it found.
    LocaleVariables(const char* lcAll, const char* lcMessages, const char* lang) {
        const char* valeurs[] = {lcAll, lcMessages, lang};
        for (int i = 0; i < 3; ++i) {
            // The value alone is not enough to restore the state, because qgetenv gives an empty
            // array both for an unset variable and for one set to nothing. Both readings have to
            // come before the variable is changed.
            avant_[i] = qgetenv(Noms[i]);
            defini_[i] = qEnvironmentVariableIsSet(Noms[i]);
            if (valeurs[i])
                qputenv(Noms[i], valeurs[i]);
            else
                qunsetenv(Noms[i]);
        }
    }
    // A variable that was unset is removed again, not set to an empty text, so the tests that
    // follow find the environment as it was.
    ~LocaleVariables() {
        for (int i = 0; i < 3; ++i)
            if (defini_[i])
                qputenv(Noms[i], avant_[i]);
            else
                qunsetenv(Noms[i]);
    }

private:
    static constexpr const char* Noms[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    QByteArray avant_[3];
    bool defini_[3] = {};
};

// POSIX's order: LC_ALL, then LC_MESSAGES, then LANG; the first set decides, the C locale
// and a language no file declares give none (the first language then).
TEST(LanguageHelpers, DesktopLanguageFromTheLocaleVariables) {
    const QString dossier = QStringLiteral(PIONNADE_SOURCE_LANG "/");
    const QStringList fichiers = langues::ChercherFichiers(dossier);
    // An empty text counts as unset and lets the next variable decide. A set one decides even when
    // it leads nowhere: "pt_BR.UTF-8" in LC_MESSAGES gives no file, although LANG asks for German.
    // Territory, encoding and modifier are dropped and case is ignored, so "fr_CA.ISO-8859-1@euro"
    // gives 0.nlg and "EN_us" gives 1.nlg.
    const struct {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* fichier;
    } cas[] = {
        {"", "", "", ""},
        {"", "", "de_DE.UTF-8", "2.nlg"},
        {"", "", "es", "3.nlg"},
        {"", "", "fr_CA.ISO-8859-1@euro", "0.nlg"},
        {"", "", "EN_us", "1.nlg"},
        {"", "es_ES.UTF-8", "de_DE.UTF-8", "3.nlg"},
        {"en_GB.UTF-8", "es_ES.UTF-8", "de_DE.UTF-8", "1.nlg"},
        {"C", "", "de_DE.UTF-8", ""},
        {"", "POSIX", "de_DE.UTF-8", ""},
        {"", "", "C.UTF-8", ""},
        {"", "pt_BR.UTF-8", "de_DE.UTF-8", ""},
        {"", "", "it_IT.UTF-8", ""},
    };
    for (const auto& c : cas) {
        const QString code =
            langues::CodeLangue(QString::fromLatin1(c.lcAll), QString::fromLatin1(c.lcMessages),
                                QString::fromLatin1(c.lang));
        EXPECT_EQ(langues::FichierDeLangue(dossier, fichiers, code), QLatin1String(c.fichier))
            << c.lcAll << '|' << c.lcMessages << '|' << c.lang;
    }
}

TEST(LanguageFilesShipped, EachGivesEveryKeyWithItsPlaceholders) {
    const QString dossier = QStringLiteral(PIONNADE_SOURCE_LANG "/");
    // The shipped folder must hold exactly these four. An additional file with a one-character
    // name would fail here, and would also move the menu positions on which the window tests rely.
    EXPECT_EQ(langues::ChercherFichiers(dossier),
              QStringList({"0.nlg", "1.nlg", "2.nlg", "3.nlg"}));
    const QString titres[] = {u8("Français"), u8("English"), u8("Deutsch"), u8("Español")};
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        const QString nlg = dossier + QString::number(n) + ".nlg";
        const QString nhs = dossier + QString::number(n) + ".nhs";
        EXPECT_EQ(langues::LireTitre(nlg), titres[n]);
        EXPECT_TRUE(seulementCrLf(lireOctets(nlg)));
        const platform::IniFile langue(nlg);
        const std::pair<const char*, const char* const*> sections[] = {
            {"AccueilNim", ClesAccueil},
            {"Gagnant", ClesGagnant},
            {"AboutBox", ClesAboutBox},
            {"Enseignement", ClesEnseignement},
            {"Statistiques", ClesStatistiques}};
        // The section table holds bare pointers, which no longer know the lengths of their arrays,
        // so the lengths stand here in the same order. A new section needs an entry in both tables
        // and a higher bound in the loop below.
        const size_t tailles[] = {std::size(ClesAccueil), std::size(ClesGagnant),
                                  std::size(ClesAboutBox), std::size(ClesEnseignement),
                                  std::size(ClesStatistiques)};
        for (int s = 0; s < 5; ++s) {
            const QString section = QLatin1String(sections[s].first);
            // The default is empty, so a missing key and a key without a value fail alike.
            for (size_t k = 0; k < tailles[s]; ++k)
                EXPECT_FALSE(
                    langue.readString(section, QLatin1String(sections[s].second[k]), "").isEmpty())
                    << sections[s].first << '/' << sections[s].second[k];
        }
        // Two integers each (move and player, count and row, row and pawn...).
        const std::pair<const char*, const char*> formats[] = {{"AccueilNim", "Caption"},
                                                               {"Gagnant", "Gagnant"},
                                                               {"AccueilNim", "Conseil"},
                                                               {"AccueilNim", "AccLigne"},
                                                               {"AccueilNim", "AccLigneUnPion"},
                                                               {"AccueilNim", "AccPion"},
                                                               {"AccueilNim", "AccPionSelectionne"},
                                                               {"AccueilNim", "AccTour"}};
        for (const auto& [section, cle] : formats) {
            const QString format =
                langue.readString(QLatin1String(section), QLatin1String(cle), "");
            // Two percent signs and two "%d" together mean that no other placeholder or stray sign
            // is present. A format such as "%d, %s" has two signs but one "%d" and fails the
            // second check.
            EXPECT_EQ(format.count(QLatin1Char('%')), 2) << cle;
            EXPECT_EQ(format.count(QLatin1String("%d")), 2) << cle;
            EXPECT_NO_THROW(platform::Format(format, {7, 2}));
        }
        // Every fault of a record, by its key; a fault's text names at most the line, in
        // %1, and the formats of its message take two texts each.
        for (const TTexteFaute& faute : TextesFautes) {
            const QString texte =
                langue.readString(QStringLiteral("AccueilNim"), QLatin1String(faute.Cle), "");
            EXPECT_FALSE(texte.isEmpty()) << n << ' ' << faute.Cle;
            // Equal counts mean that each percent sign begins a "%1". A text without a placeholder
            // passes with 0 and 0.
            EXPECT_EQ(texte.count(QLatin1Char('%')), texte.count(QLatin1String("%1"))) << faute.Cle;
        }
        for (const char* cle : {"FormatFauteLigne", "FormatFauteMot"}) {
            const QString format =
                langue.readString(QStringLiteral("AccueilNim"), QLatin1String(cle), "");
            // The two words are found by number, so a translation may put %2 before %1. Exactly
            // two signs with both numbers present leaves room for no repeat.
            EXPECT_EQ(format.count(QLatin1Char('%')), 2) << cle;
            EXPECT_TRUE(format.contains(QLatin1String("%1")) && format.contains("%2")) << cle;
        }
        // The teaching view's formats: row and count, or one number.
        const std::pair<const char*, int> formatsVue[] = {{"Ligne", 1},
                                                          {"CoupGagnant", 2},
                                                          {"SelectionGagnante", 2},
                                                          {"SelectionPerdante", 2},
                                                          {"AccLigne", 2},
                                                          {"AccLigneUnPion", 2},
                                                          {"AccSommeNim", 1}};
        for (const auto& [cle, nombres] : formatsVue) {
            const QString format =
                langue.readString(QStringLiteral("Enseignement"), QLatin1String(cle), "");
            EXPECT_EQ(format.count(QLatin1Char('%')), nombres) << cle;
            EXPECT_EQ(format.count(QLatin1String("%d")), nombres) << cle;
        }
        // The variants' texts: their numbers, and the words (%1, %2) that some take.
        const std::tuple<const char*, int, int> formatsVariante[] = {
            {"Pions", 0, 0},
            {"Valeur", 0, 0},
            {"TasLigne", 2, 0},
            {"Modulo", 1, 0},
            {"AccTas", 3, 0},
            {"AccTasUnPion", 3, 0},
            {"AccModulo", 1, 1},
            {"PriseMots", 2, 0},
            {"PrisePlace", 3, 0},
            {"Et", 0, 0},
            {"CoupGagnantVariante", 0, 1},
            {"SelectionGagnanteVariante", 0, 1},
            {"SelectionPerdanteVariante", 0, 1},
            {"ButTas", 0, 0},
            {"ButMoore", 2, 0},
            {"ButMisere", 0, 0},
            {"ButMooreMisere", 1, 0},
            {"RaisonTitre", 2, 0},
            {"RaisonTitreUnPion", 2, 0},
            {"RaisonUn", 3, 0},
            {"RaisonDeux", 6, 0},
            {"RaisonRien", 1, 0},
            {"RaisonChoisie", 0, 0},
            {"RaisonValeurs", 0, 1},
            {"RaisonAucune", 0, 0},
            {"RaisonMex", 2, 0},
            {"ExceptionMoore", 1, 0},
            {"UnsMoore", 1, 0},
            {"SansRegle", 0, 0},
            {"ContreIci", 0, 1},
            {"ContreApres", 0, 2},
            {"Inconnue", 0, 0}};
        for (const auto& [cle, nombres, mots] : formatsVariante) {
            const QString format =
                langue.readString(QStringLiteral("Enseignement"), QLatin1String(cle), "");
            EXPECT_FALSE(format.isEmpty()) << n << ' ' << cle;
            EXPECT_EQ(format.count(QLatin1String("%d")), nombres) << n << ' ' << cle;
            EXPECT_EQ(format.count(QLatin1Char('%')), nombres + mots) << n << ' ' << cle;
            for (int m = 1; m <= mots; ++m)
                EXPECT_TRUE(format.contains(QLatin1Char('%') + QString::number(m))) << cle;
        }
        // The sentences without numbers are shown as written: no placeholder in them.
        for (const char* cle : {"FinPartie", "AucunCoupGagnant", "ExceptionMisere", "DernierPion",
                                "UnsImpairs", "But", "Parite", "SommeNim", "Caption", "Menu"})
            EXPECT_FALSE(langue.readString(QStringLiteral("Enseignement"), QLatin1String(cle), "")
                             .contains(QLatin1Char('%')))
                << cle;
        // The puzzles' texts, each with its count of numbers: "%d" for the formatter's,
        // "%1".. for the texts that take words as well.
        const std::tuple<const char*, int, bool> formatsEnigmes[] = {
            {"Menu", 0, false},
            {"MenuSerie", 0, false},
            {"MenuRevoir", 0, false},
            {"MenuReessayer", 0, false},
            {"Titre", 2, false},
            {"TitreSerie", 3, false},
            {"TitreRevue", 2, false},
            {"AccEnigme", 2, false},
            {"NumeroSerie", 1, true},
            {"NumeroRevue", 2, true},
            {"Juste", 2, false},
            {"PourquoiSomme", 0, false},
            {"PourquoiSommeMisere", 0, false},
            {"PourquoiUns", 0, false},
            {"Faux", 0, false},
            {"Laisse", 3, true},
            {"LaisseUns", 0, false},
            {"DernierPion", 0, false},
            {"Reponse", 2, true},
            {"Solution", 2, true},
            {"Classement", 2, true},
            {"NonClassee", 0, false},
            {"SerieEnCours", 2, false},
            {"SerieFinie", 2, false},
            {"RevueFinie", 0, false},
            {"PasDeConseil", 0, false},
            {"Repondue", 0, false},
            {"AucuneErreur", 0, false}};
        for (const auto& [cle, nombres, mots] : formatsEnigmes) {
            const QString format =
                langue.readString(QStringLiteral("Enigmes"), QLatin1String(cle), "");
            EXPECT_FALSE(format.isEmpty()) << "Enigmes/" << cle;
            // One total serves both styles, since a text here uses a single style.
            EXPECT_EQ(format.count(QLatin1Char('%')), nombres) << cle;
            // "%%1" is a literal percent sign followed by the marker that arg replaces, so i = 2
            // gives "%2". In the "%d" style the loop looks for the same text each time.
            for (int i = 1; i <= nombres; ++i)
                EXPECT_TRUE(
                    format.contains(mots ? QStringLiteral("%%1").arg(i) : QStringLiteral("%d")))
                    << cle;
        }
        // The window's texts with a word in them.
        for (const char* cle : {"TitreMisere"})
            EXPECT_TRUE(langue.readString(QStringLiteral("AccueilNim"), QLatin1String(cle), "")
                            .contains(QLatin1String("%1")))
                << cle;
        const QByteArray histoire = lireOctets(nhs);
        EXPECT_TRUE(seulementCrLf(histoire));
        // The history is a short text: fewer than four lines or more than eight fails.
        EXPECT_GE(histoire.count("\r\n"), 4);
        EXPECT_LE(histoire.count("\r\n"), 8);
    }
}

// ---- The main window -------------------------------------------------------------------

// One text the language file sets: its key, where it lands and its default, and the
// French file's text where it differs from the default.
struct Cible {
    const char* cle;
    // Reads the text where it finally lands, whether a field, a menu, a tool tip or the board. The
    // global board is looked up at each call, so the table stays good after a restart or a new
    // game.
    std::function<QString(const TAccueil&)> lire;
    const char* defaut;
    // Stays null where the French file repeats the built-in default. TitreAvertissement has one:
    // the default is "Warning" and the file says "Avertissement".
    const char* francais = nullptr;
};

// Caption has to stay first, because EveryKeyReachesItsTarget replaces its line by position. A key
// may come more than once when its text has several destinations: MenuJoueurPC goes into both
// players' menus, and Conseil is read from the window and from the board.
const std::vector<Cible>& cibles() {
    static const std::vector<Cible> table = {
        {"Caption", [](const TAccueil& w) { return w.FormatTitre; },
         "Pionnade [Tour %d : Joueur %d]"},
        {"NoSelect", [](const TAccueil& w) { return w.TexteAucunPion; }, "Aucun pion sélectionné"},
        {"MenuCouleurs", [](const TAccueil& w) { return w.M_ChangeCouleur->text(); },
         "Couleurs différentes par joueur"},
        {"MenuJoueur1", [](const TAccueil& w) { return w.Joueur11->title(); }, "Joueur 1"},
        {"MenuJoueurHumain", [](const TAccueil& w) { return w.B_1_humain->text(); }, "Humain"},
        {"MenuJoueurPC", [](const TAccueil& w) { return w.B_1_pc->text(); }, "PC"},
        {"MenuJoueurPCBete", [](const TAccueil& w) { return w.B_1_pc_bete->text(); },
         "PC aléatoire"},
        {"MenuJoueurPCExpert",
         [](const TAccueil& w) { return w.Joueur11->actions().value(3)->text(); }, "PC expert"},
        {"MenuJoueur2", [](const TAccueil& w) { return w.Joueur21->title(); }, "Joueur 2"},
        {"MenuJoueurHumain", [](const TAccueil& w) { return w.B_2_humain->text(); }, "Humain"},
        {"MenuJoueurPC", [](const TAccueil& w) { return w.B_2_pc->text(); }, "PC"},
        {"MenuJoueurPCBete", [](const TAccueil& w) { return w.B_2_pc_bete->text(); },
         "PC aléatoire"},
        {"MenuJoueurPCExpert",
         [](const TAccueil& w) { return w.Joueur21->actions().value(3)->text(); }, "PC expert"},
        {"MenuLangue", [](const TAccueil& w) { return w.Langue1->title(); }, "Langue"},
        {"B_Nouveau", [](const TAccueil& w) { return w.B_Nouveau->toolTip(); },
         "Nouvelle partie (F2)"},
        {"B_Options", [](const TAccueil& w) { return w.B_Options->toolTip(); }, "Options"},
        {"B_Jouer", [](const TAccueil& w) { return w.B_Jouer->toolTip(); }, "Jouer (F5)"},
        {"B_About", [](const TAccueil& w) { return w.B_About->toolTip(); }, "Informations (F1)"},
        {"B_Quitter", [](const TAccueil& w) { return w.B_Quitter->toolTip(); }, "Quitter (ALT+F4)"},
        {"BoxNbLignes", [](const TAccueil& w) { return w.BoxNbLignes->toolTip(); },
         "Nombre de lignes"},
        {"BoxFormes", [](const TAccueil& w) { return w.BoxFormes->toolTip(); }, "Forme des pions"},
        {"BoxFormes1", [](const TAccueil& w) { return w.BoxFormes->itemText(0); }, "Cônes"},
        {"BoxFormes2", [](const TAccueil& w) { return w.BoxFormes->itemText(1); }, "Balles"},
        {"BoxFormes3", [](const TAccueil& w) { return w.BoxFormes->itemText(2); }, "Cubes"},
        {"BoxFormes4", [](const TAccueil& w) { return w.BoxFormes->itemText(3); }, "Tetra"},
        {"BoxFormes5", [](const TAccueil& w) { return w.BoxFormes->itemText(4); }, "Autos"},
        {"BoxFormes6", [](const TAccueil& w) { return w.BoxFormes->itemText(5); }, "Floppy"},
        {"TitreAvertissement", [](const TAccueil& w) { return w.TitreAvertissement; }, "Warning",
         "Avertissement"},
        {"TitreInformation", [](const TAccueil& w) { return w.TitreInformation; }, "Information"},
        {"Conseil", [](const TAccueil& w) { return w.TextesPlateau.Conseil; },
         "Sélectionnez %d pions sur la ligne numéro %d"},
        {"Conseil", [](const TAccueil&) { return Plateau->Textes.Conseil; },
         "Sélectionnez %d pions sur la ligne numéro %d"},
        {"ConseilLibre", [](const TAccueil&) { return Plateau->Textes.ConseilLibre; },
         "Vous pouvez jouer ce que vous voulez ..."},
        {"MenuMisere", [](const TAccueil& w) { return w.M_Misere->text(); },
         "Qui prend le dernier pion perd"},
        {"MenuSons", [](const TAccueil& w) { return w.M_Sons->text(); }, "Sons"},
        {"AccPlateau", [](const TAccueil&) { return Plateau->Textes.Plateau; }, "Plateau"},
        {"AccLigne", [](const TAccueil&) { return Plateau->Textes.Ligne; }, "Ligne %d, %d pions"},
        {"AccLigneUnPion", [](const TAccueil&) { return Plateau->Textes.LigneUnPion; },
         "Ligne %d, %d pion"},
        {"AccPion", [](const TAccueil&) { return Plateau->Textes.Pion; }, "Ligne %d, pion %d"},
        {"AccPionSelectionne", [](const TAccueil&) { return Plateau->Textes.PionSelectionne; },
         "Ligne %d, pion %d, sélectionné"},
        {"AccTour", [](const TAccueil& w) { return w.FormatTour; },
         "Tour %d : au joueur %d de jouer"},
        {"MenuAnimations", [](const TAccueil& w) { return w.M_Animations->text(); }, "Animations"},
    };
    return table;
}

// Prepares the program's folder, the message recorder and a neutral locale, but does not open the
// window. Each test calls start or restart itself, after it has changed the language files or the
// settings that the start-up reads. The helpers then look at the menu, the settings file and the
// caption.
class Language : public WindowTest {
protected:
    // Finds an item by its name and gives null when there is none. The number is the file's
    // position in the sorted list, which equals the number in the file's name only while the list
    // runs from 0 without a gap.
    QAction* item(int i) const {
        return window->findChild<QAction*>(QStringLiteral("M_NLG%1").arg(i));
    }
    QStringList items() const {
        QStringList out;
        for (QAction* a : window->Langue1->actions())
            out << a->objectName() + QLatin1Char('=') + a->text();
        return out;
    }
    // Gives the position in the menu, not the number in the item's name, and -1 when nothing is
    // checked. The two differ when the menu is incomplete: an only item named M_NLG5 stands at
    // position 0.
    int checkedItem() const {
        const auto actions = window->Langue1->actions();
        for (int i = 0; i < actions.size(); ++i)
            if (actions[i]->isChecked())
                return i;
        return -1;
    }
    QString settingsPath() const { return dir.path() + QStringLiteral("pionnade.ini"); }
    QString remembered() const {
        return platform::IniFile(settingsPath()).readString("Config", "Langue", "<none>");
    }
    // Writes a settings file that holds the language alone, so nothing a previous start saved
    // takes part.
    void settings(const QString& langue) const {
        dir.write(QStringLiteral("pionnade.ini"),
                  cp1252({QStringLiteral("[Config]"), QStringLiteral("Langue=") + langue}));
    }
    // Removes the .nlg files only; the .nhs histories stay.
    void removeLanguages() const {
        for (const QString& nom : QDir(dir.path()).entryList({QStringLiteral("*.nlg")}))
            dir.remove(nom);
    }
    static TAllum& pion(int ligne, int i) { return *Plateau->Lignes[ligne]->Allums[i]; }
    // Takes the first pawn left in the last row and validates.
    void jouer() {
        // The search ends only at a free pawn, so the caller must know that row 5 still has one.
        // Pawns taken in earlier moves are passed over, which lets a test call this several times
        // in one game.
        for (int i = 1;; ++i)
            if (pion(5, i).Etat == eaLibre) {
                // Selects by a real mouse click and validates through the button, so the move
                // takes the player's own path, including the new caption at its end.
                QTest::mouseClick(&pion(5, i), Qt::LeftButton, {}, QPoint(16, 16));
                break;
            }
        window->B_Jouer->click();
    }
    QString caption() const { return window->windowTitle(); }

    ProgramDir dir{true, true};
    Recorder recorder;
    // A desktop in no language of the files: the first language at a first start.
    LocaleVariables locale_{nullptr, nullptr, "C.UTF-8"};
};

TEST_F(Language, ShippedFilesMakeTheMenuInTheirOrder) {
    start();
    // The position in this list is the number in the item's name, so the order of the files and
    // the order of the menu are checked together.
    EXPECT_EQ(*window->Langues, QStringList({"0.nlg", "1.nlg", "2.nlg", "3.nlg"}));
    EXPECT_EQ(items(), QStringList({u8("M_NLG0=Français"), u8("M_NLG1=English"),
                                    u8("M_NLG2=Deutsch"), u8("M_NLG3=Español")}));
    EXPECT_EQ(window->PopupMenu1->actions().at(3), window->Langue1->menuAction());
    // One exclusive group holds the items, so checking a language unchecks the one before it.
    // ChoiceIsRememberedForTheNextStart relies on this when it looks at item 0.
    QActionGroup* groupe = item(0)->actionGroup();
    ASSERT_NE(groupe, nullptr);
    EXPECT_TRUE(groupe->isExclusive());
    for (QAction* a : window->Langue1->actions()) {
        EXPECT_TRUE(a->isCheckable());
        EXPECT_EQ(a->actionGroup(), groupe);
        // The window is the parent of each item, so the items live as long as it does and go with
        // it at a restart.
        EXPECT_EQ(a->parent(), window.get());
    }
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('|').toStdString();
}

TEST_F(Language, FirstStartTakesTheFirstLanguageAndWritesNothing) {
    start();
    EXPECT_EQ(checkedItem(), 0);
    EXPECT_EQ(caption(), u8("Pionnade [Tour 1 : Joueur 1]"));
    // "Balles" comes from the language, while the design text of this entry is "Boules". The check
    // thus shows that a language was really applied at the first start.
    EXPECT_EQ(window->BoxFormes->currentText(), u8("Balles"));
    EXPECT_EQ(dialogues::gagnant().TexteGagnant, u8("Le Joueur %d a gagné en %d coups !"));
    // A start must leave no settings file behind. The language is saved when the player picks one,
    // so a later change of the desktop's language still counts until then.
    EXPECT_FALSE(QFileInfo::exists(settingsPath()));
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('|').toStdString();
}

// With no language remembered, the desktop's; once the player picks one, that one.
TEST_F(Language, FirstStartSpeaksTheDesktopsLanguageUntilOneIsChosen) {
    // LC_MESSAGES comes before LANG, so German wins over the French set beside it. The fixture's
    // own scope left LC_ALL unset, and this one does the same.
    const LocaleVariables allemand{nullptr, "de_DE.UTF-8", "fr_FR.UTF-8"};
    start();
    EXPECT_EQ(checkedItem(), 2);
    EXPECT_EQ(caption(), u8("Pionnade [Zug 1: Spieler 1]"));
    EXPECT_FALSE(QFileInfo::exists(settingsPath()));
    // The locale still asks for German at the restart. English afterwards shows that a remembered
    // choice comes before the desktop's language.
    item(1)->trigger();
    restart();
    EXPECT_EQ(checkedItem(), 1);
    EXPECT_EQ(caption(), u8("Pionnade [Move 1: Player 1]"));
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('|').toStdString();
}

// Qt's own texts (the file dialog's, the standard buttons') speak the game's language,
// from the start (French, the built-in texts) and at each change; English is Qt's own.
TEST_F(Language, QtsOwnDialogsSpeakTheChosenLanguage) {
    start();
    // Asks again at each call, since the answer depends on the translation installed at that
    // moment.
    const auto annuler = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), u8("Voir dans :"));
    EXPECT_EQ(annuler(), u8("Annuler"));
    // English comes after other languages on purpose: "Cancel" comes back only if the translation
    // loaded for Spanish no longer applies. French at the end checks the way back to the texts of
    // the start.
    const std::pair<int, const char*> langues[] = {
        {2, "Abbrechen"}, {3, "Cancelar"}, {1, "Cancel"}, {0, "Annuler"}};
    for (const auto& [i, texte] : langues) {
        item(i)->trigger();
        EXPECT_EQ(annuler(), u8(texte)) << i;
    }
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('|').toStdString();
}

TEST_F(Language, ChoiceIsRememberedForTheNextStart) {
    start();
    // Both dialogs built before the choice: it reaches them as they are.
    dialogues::gagnant();
    dialogues::aboutBox();
    item(2)->trigger();
    EXPECT_EQ(checkedItem(), 2);
    EXPECT_FALSE(item(0)->isChecked());
    // The exact bytes show that the file name is saved with its extension, in a file created with
    // CR LF line ends and nothing else in it.
    EXPECT_EQ(lireOctets(settingsPath()), QByteArray("[Config]\r\nLangue=2.nlg\r\n"));
    EXPECT_EQ(caption(), u8("Pionnade [Zug 1: Spieler 1]"));
    EXPECT_EQ(dialogues::gagnant().TexteGagnant, u8("Spieler %d hat in %d Zügen gewonnen!"));
    // The history, as its page shows it.
    dialogues::aboutBox().PageControl1->setCurrentWidget(dialogues::aboutBox().TabSheet2);
    // The history is read from its page while that page is the current one and the dialog is
    // shown, which is how the player sees it.
    dialogues::aboutBox().show();
    EXPECT_TRUE(
        dialogues::aboutBox().L_Historique->toPlainText().startsWith(u8("Pionnade entstand")));
    dialogues::aboutBox().hide();

    restart();
    EXPECT_EQ(checkedItem(), 2);
    EXPECT_EQ(caption(), u8("Pionnade [Zug 1: Spieler 1]"));
    EXPECT_EQ(window->B_1_pc_bete->text(), u8("Zufalls-PC"));
    // The restart has read the choice and must leave the file with the same bytes.
    EXPECT_EQ(lireOctets(settingsPath()), QByteArray("[Config]\r\nLangue=2.nlg\r\n"));
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('|').toStdString();
}

TEST_F(Language, MisereRuleFollowsTheLanguagesAndIsRemembered) {
    start();
    // The positions matter as much as the count, since the checks below reach the first items by
    // index. A new menu entry changes the expected 22, and one put before the rule's item also
    // moves the indexes.
    const QList<QAction*> menu = window->PopupMenu1->actions();
    // then the rule dialog's item, the teaching view's, the animations', the sounds', the
    // statistics', a separator, the records', the position code's and the free position's,
    // a separator and the four items of the puzzles, and the lessons'
    ASSERT_EQ(menu.size(), 22);
    EXPECT_EQ(menu[0], window->M_ChangeCouleur);
    EXPECT_EQ(menu[3], window->Langue1->menuAction());
    EXPECT_EQ(menu[4], window->M_Misere);
    EXPECT_TRUE(window->M_Misere->isCheckable());
    EXPECT_FALSE(window->M_Misere->isChecked()); // no settings: normal play
    EXPECT_FALSE(window->Jeu->Misere());

    window->M_Misere->trigger();
    EXPECT_TRUE(window->Jeu->Misere()); // the running game at once
    // The rule is saved under two keys, Regle as a word and Misere as a number, and both must
    // agree after each change.
    EXPECT_EQ(lireOctets(settingsPath()), QByteArray("[Config]\r\nRegle=misere\r\nMisere=1\r\n"));
    item(1)->trigger();
    EXPECT_EQ(window->M_Misere->text(), u8("Whoever takes the last pawn loses"));
    restart();
    EXPECT_TRUE(window->M_Misere->isChecked());
    EXPECT_TRUE(window->Jeu->Misere());
    window->M_Misere->trigger();
    EXPECT_FALSE(window->Jeu->Misere());
    // The rule's two lines were changed where they stood, and the language saved in between keeps
    // its place after them. Setting the rule back writes 0 and does not remove the key.
    EXPECT_EQ(lireOctets(settingsPath()),
              QByteArray("[Config]\r\nRegle=normal\r\nMisere=0\r\nLangue=1.nlg\r\n"));

    // Anything but 1 is normal play.
    for (const char* valeur : {"0", "", "oui", "2"}) {
        // This file holds no Regle, so Misere alone decides. Even "2", a number other than zero,
        // means normal play.
        dir.write(QStringLiteral("pionnade.ini"),
                  cp1252({QStringLiteral("[Config]"), u8("Misere=") + u8(valeur)}));
        restart();
        EXPECT_FALSE(window->M_Misere->isChecked()) << valeur;
    }
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('|').toStdString();
}

TEST_F(Language, EveryKeyReachesItsTarget) {
    // Replaces the English file by one in which each key's text is its own name after "é_". A text
    // that lands in the wrong place then names the wrong key, and the accent shows that the
    // encoding was respected all the way.
    QStringList lignes{QStringLiteral("Essai"), QStringLiteral("[AccueilNim]")};
    for (const Cible& c : cibles())
        lignes << QLatin1String(c.cle) + u8("=é_") + QLatin1String(c.cle);
    // Caption needs its two numbers to be shown.
    lignes[2] = u8("Caption=é_Caption %d/%d");
    dir.write("1.nlg", cp1252(lignes));
    start();
    item(1)->trigger();
    for (const Cible& c : cibles()) {
        const QString attendu = u8("é_") + QLatin1String(c.cle);
        // Only the beginning is compared, because the Caption target goes on with its two
        // placeholders.
        EXPECT_TRUE(c.lire(*window).startsWith(attendu)) << c.cle;
    }
    EXPECT_EQ(caption(), u8("é_Caption 1/1"));
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('|').toStdString();
}

TEST_F(Language, FileWithOnlyItsTitleGivesEveryDefault) {
    dir.write("3.nlg", cp1252({QStringLiteral("Vide")}));
    start();
    item(1)->trigger(); // English first, so that every default is really set
    // Confirms that English really arrived. If it had not, the French texts of the start could
    // pass for defaults set by the file without keys.
    ASSERT_EQ(window->B_2_pc_bete->text(), u8("Random PC"));
    item(3)->trigger();
    for (const Cible& c : cibles())
        EXPECT_EQ(c.lire(*window), u8(c.defaut)) << c.cle;
    EXPECT_EQ(caption(), u8("Pionnade [Tour 1 : Joueur 1]"));
    EXPECT_EQ(dialogues::gagnant().TexteGagnant, u8("Le Joueur %d a gagné en %d coups !"));
    EXPECT_EQ(dialogues::gagnant().windowTitle(), u8("Partie Terminée"));
}

TEST_F(Language, LanguageWithoutASingularKeepsItsOwnPluralForOnePawn) {
    // AccLigneUnPion is left out of this file. It must then take the file's own AccLigne, not the
    // built-in French singular, which would mix two languages on the board.
    dir.write("1.nlg", cp1252({QStringLiteral("Essai"), QStringLiteral("[AccueilNim]"),
                               QStringLiteral("AccLigne=Row %d, %d pawns")}));
    start();
    item(1)->trigger();
    EXPECT_EQ(Plateau->Textes.LigneUnPion, QStringLiteral("Row %d, %d pawns"));
}

TEST_F(Language, FrenchFileHoldsExactlyTheDefaults) {
    start();
    // The texts of the shipped French file are noted first. A language holding only a title then
    // puts the defaults built into the program in the same places, and the two sets are compared.
    // A default changed in the code but not in the file, or the other way round, fails here.
    std::vector<QString> francais;
    for (const Cible& c : cibles())
        francais.push_back(c.lire(*window));
    dir.write("1.nlg", cp1252({QStringLiteral("Vide")}));
    item(1)->trigger();
    for (size_t i = 0; i < cibles().size(); ++i) {
        const Cible& c = cibles()[i];
        // TitreAvertissement is the one target of the table with a French text of its own. It is
        // compared with that text, because its default "Warning" is expected to differ.
        if (c.francais)
            EXPECT_EQ(francais[i], u8(c.francais)) << c.cle;
        else
            EXPECT_EQ(francais[i], c.lire(*window)) << c.cle;
    }
}

TEST_F(Language, ChangeRetitlesAtOnceAndKeepsTheShapeAndItsPictures) {
    start();
    window->BoxFormes->setCurrentIndex(3);
    // Setting the index from code does not emit activated, which Qt keeps for the user's choice.
    // The signal is sent by hand so that the window really changes the shape.
    emit window->BoxFormes->activated(3);
    for (int i = 0; i < 5; ++i) // move 6, player 2
        jouer();
    // These copies are kept to compare by sharesWith after the change of language. Pictures that
    // merely look the same because they were loaded again would not share their data with them.
    const platform::Bitmap avant = pion(1, 1).picture();
    const platform::Bitmap normale = *ImagesCouleurs[2].Normale;
    ASSERT_FALSE(avant.isEmpty());

    item(1)->trigger();
    EXPECT_EQ(caption(), u8("Pionnade [Move 6: Player 2]"));
    // The six entries get new texts while one of them is current. The index must stay at 3, or the
    // list would show another shape than the board.
    EXPECT_EQ(window->BoxFormes->currentIndex(), 3);
    EXPECT_EQ(window->BoxFormes->currentText(), u8("Tetra"));
    EXPECT_EQ(window->BoxFormes->itemText(1), u8("Balls"));
    EXPECT_TRUE(pion(1, 1).picture().sharesWith(avant));
    EXPECT_TRUE(ImagesCouleurs[2].Normale->sharesWith(normale));
    EXPECT_EQ(window->Tour, 6);
    EXPECT_EQ(window->Joueur, 2);
}

TEST_F(Language, AccentedTextsSurviveReadingAndWriting) {
    // A one-letter language file named with an accent: its name goes into the settings
    // in Windows-1252 and comes back the same.
    dir.write(u8("é.nlg"), cp1252({u8("Ñandú œ €"), u8("[AccueilNim]"),
                                   u8("NoSelect=Aucun pion sélectionné — ½ œ €")}));
    // Ten bytes up to the CR: one for each character, accents and euro sign included. This makes
    // sure that the test file is Windows-1252 before anything is concluded from reading it.
    ASSERT_EQ(lireOctets(dir.path() + u8("é.nlg")).left(10), QByteArray("\xD1"
                                                                        "and\xFA \x9C \x80\r"));
    start();
    // The accented name sorts after the four digits, so its item is number 4.
    ASSERT_EQ(window->Langues->size(), 5);
    EXPECT_EQ(item(4)->text(), u8("Ñandú œ €"));
    item(4)->trigger();
    EXPECT_EQ(window->TexteAucunPion, u8("Aucun pion sélectionné — ½ œ €"));
    EXPECT_EQ(lireOctets(settingsPath()), QByteArray("[Config]\r\nLangue=\xE9.nlg\r\n"));
    EXPECT_EQ(remembered(), u8("é.nlg"));
    recorder.messages.clear();
    restart();
    // Picking the language worked, as the item's number led to the file. At the next start the
    // saved name has to be a number, and "é" is not one, so the start reports it.
    EXPECT_EQ(recorder.texts(), QStringList{u8("'é' is not a valid integer value.")});
}

// ---- Failures --------------------------------------------------------------------------

TEST_F(Language, WithoutLanguageFilesTheDesignTextsStayAndTheGameGoesOn) {
    removeLanguages();
    start();
    EXPECT_TRUE(window->Langue1->actions().isEmpty());
    EXPECT_TRUE(window->Langues->isEmpty());
    // With nothing remembered and no language for the desktop, the start asks for the first item,
    // and the empty menu has none. That single error is shown and the first game still begins.
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].kind, platform::MessageKind::Error);
    EXPECT_EQ(recorder.messages[0].title, QStringLiteral("Nim"));
    EXPECT_EQ(recorder.messages[0].text, QStringLiteral("Menu index out of range."));
    EXPECT_EQ(caption(), QStringLiteral("Pionnade"));
    // "Boules" is the design text, neither the French file's nor the default's "Balles": no
    // language was applied at all, not even the built-in defaults.
    EXPECT_EQ(window->BoxFormes->itemText(1), u8("Boules"));
    EXPECT_EQ(window->B_Nouveau->toolTip(), u8("Nouvelle partie (F2)"));
    // The winner's text has no design value, so it stays empty until a language is applied.
    EXPECT_TRUE(dialogues::gagnant().TexteGagnant.isEmpty());
    ASSERT_NE(Plateau, nullptr);
    jouer();
    EXPECT_EQ(window->Tour, 2);
    EXPECT_EQ(recorder.messages.size(), 1u);
}

TEST_F(Language, BadRememberedChoiceAppliesNothing) {
    // Two kinds of bad value: a name that does not begin with a whole number, and a number without
    // an item. The four shipped files make 0 to 3 valid, so 4 is the first one too high. "1x" has
    // no extension to drop and fails as a whole.
    const std::pair<const char*, const char*> cases[] = {
        {"abc.nlg", "'abc' is not a valid integer value."},
        {"", "'' is not a valid integer value."},
        {"1x", "'1x' is not a valid integer value."},
        {"4.nlg", "Menu index out of range."},
        {"-1.nlg", "Menu index out of range."},
        {"99999.nlg", "Menu index out of range."},
    };
    for (const auto& [valeur, message] : cases) {
        SCOPED_TRACE(valeur);
        settings(QLatin1String(valeur));
        recorder.messages.clear();
        restart();
        EXPECT_EQ(recorder.texts(), QStringList{QLatin1String(message)});
        // The failure comes before any item is checked and any text is set. The menu shows no
        // choice, and the window keeps its design texts.
        EXPECT_EQ(checkedItem(), -1);
        EXPECT_EQ(caption(), QStringLiteral("Pionnade"));
        EXPECT_EQ(window->BoxFormes->itemText(1), u8("Boules"));
        // The bad value stays in the file as it was written; the failed start does not correct it.
        EXPECT_EQ(remembered(), QLatin1String(valeur));
        ASSERT_NE(Plateau, nullptr);
    }
    // The menu still works.
    item(3)->trigger();
    EXPECT_EQ(caption(), u8("Pionnade [Turno 1: Jugador 1]"));
}

TEST_F(Language, HandEditedPathOpensOnlyTheProgramsOwnFile) {
    // Decoys wherever the value could point if its directory part were used.
    QTemporaryDir ailleurs;
    const QByteArray leurre = cp1252({"Leurre", "[AccueilNim]", "Caption=Leurre"});
    dir.write("sub/1.nlg", leurre);
    // Where the backslash is an ordinary character, this creates a file whose name is the whole
    // value. It would be opened if the value were used as it stands.
    dir.write("..\\..\\x\\1.nlg", leurre);
    QFile f(ailleurs.path() + "/1.nlg");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(leurre);
    f.close();
    // Each value ends in "1.nlg", so each must select item 1 and the English file of the program's
    // folder. A caption reading "Leurre" would mean that the directory part had been followed.
    for (const QString& valeur :
         {QStringLiteral("..\\..\\x\\1.nlg"), QStringLiteral("sub/1.nlg"),
          ailleurs.path() + QStringLiteral("/1.nlg"), QStringLiteral("../../1.nlg")}) {
        SCOPED_TRACE(valeur.toStdString());
        settings(valeur);
        restart();
        EXPECT_EQ(checkedItem(), 1);
        EXPECT_EQ(caption(), u8("Pionnade [Move 1: Player 1]"));
        EXPECT_EQ(remembered(), valeur); // read, never rewritten
    }
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('|').toStdString();
}

TEST_F(Language, ChosenFileGoneGivesTheDefaultsThenTheMissingHistory) {
    start();
    // English first, so that the French defaults checked below are seen to replace something.
    item(1)->trigger();
    dir.remove("2.nlg");
    dir.remove("2.nhs");
    item(2)->trigger();
    // Two files are gone but one error is shown. The missing .nlg simply gives a default for each
    // text, and the missing .nhs is what gets reported.
    EXPECT_EQ(recorder.texts(), QStringList{QStringLiteral("File not found.")});
    EXPECT_EQ(checkedItem(), 2);
    for (const Cible& c : cibles())
        EXPECT_EQ(c.lire(*window), u8(c.defaut)) << c.cle;
    EXPECT_EQ(dialogues::gagnant().TexteGagnant, u8("Le Joueur %d a gagné en %d coups !"));
    EXPECT_EQ(dialogues::aboutBox().windowTitle(), u8("Informations"));
    // The choice is remembered although its file is gone, so the next start would ask for it
    // again.
    EXPECT_EQ(remembered(), QStringLiteral("2.nlg"));
}

TEST_F(Language, MissingHistoryIsReportedAfterEveryText) {
    dir.remove("1.nhs");
    start();
    item(1)->trigger();
    EXPECT_EQ(recorder.texts(), QStringList{QStringLiteral("File not found.")});
    // The history is loaded last, so its failure leaves the window, the winner's dialog and the
    // title of the information box already in English.
    EXPECT_EQ(caption(), u8("Pionnade [Move 1: Player 1]"));
    EXPECT_EQ(dialogues::gagnant().TexteGagnant, u8("Player %d won in %d moves!"));
    EXPECT_EQ(dialogues::aboutBox().windowTitle(), u8("About"));
    EXPECT_EQ(remembered(), QStringLiteral("1.nlg"));
    // The same at start-up, then the game goes on.
    recorder.messages.clear();
    restart();
    // The start-up meets the same missing file and reports it once. It must not stop there: the
    // move played below needs a board and counts as usual.
    EXPECT_EQ(recorder.texts(), QStringList{QStringLiteral("File not found.")});
    EXPECT_EQ(checkedItem(), 1);
    EXPECT_EQ(caption(), u8("Pionnade [Move 1: Player 1]"));
    jouer();
    EXPECT_EQ(caption(), u8("Pionnade [Move 2: Player 2]"));
}

TEST_F(Language, UnwritableSettingsKeepTheTextsAndForgetTheChoice) {
    // A folder in place of the settings file can be neither read nor written. Reading it at the
    // start raises no error and gives the first language; the write that follows a choice is the
    // one to fail.
    ASSERT_TRUE(QDir().mkdir(settingsPath()));
    start();
    EXPECT_EQ(checkedItem(), 0);
    EXPECT_TRUE(recorder.messages.empty());
    item(1)->trigger();
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].text,
              QStringLiteral("Unable to write to ") + settingsPath() + QLatin1Char('.'));
    EXPECT_EQ(checkedItem(), 1);
    // The settings are written before the new texts are applied. The write failed, so the window
    // stays French although the menu already has English checked.
    EXPECT_EQ(caption(), u8("Pionnade [Tour 1 : Joueur 1]"));
    EXPECT_EQ(window->TexteAucunPion, u8("Aucun pion sélectionné"));
    EXPECT_TRUE(QFileInfo(settingsPath()).isDir());
    restart();
    // Nothing could be saved, so the next start falls back to the first language.
    EXPECT_EQ(checkedItem(), 0);
}

TEST_F(Language, UnreadableEntryStopsTheScanAndTheFirstGame) {
    QDir(dir.path()).mkdir("5.nlg");
    dir.write("7.nlg", cp1252({"Sept", "[AccueilNim]", "Caption=Sept %d %d"}));
    start();
    ASSERT_GE(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].text, QStringLiteral("Access denied."));
    // The list is complete, the folder "5.nlg" included, because it is made from the names before
    // any title is read.
    EXPECT_EQ(*window->Langues,
              QStringList({"0.nlg", "1.nlg", "2.nlg", "3.nlg", "5.nlg", "7.nlg"}));
    // The items are made from the end of the list. "7.nlg", at position 5, gets its item, then the
    // folder's title cannot be read and the four languages before it get none. The 5 in the item's
    // name is thus a position and has nothing to do with the folder "5.nlg".
    EXPECT_EQ(items(), QStringList{QStringLiteral("M_NLG5=Sept")});
    // The error ends the start-up before the first game, so there is no board until the player
    // asks for a new one.
    EXPECT_EQ(Plateau, nullptr);
    // The item made still opens its own file, and a new game can be started.
    item(5)->trigger();
    EXPECT_EQ(window->FormatTitre, QStringLiteral("Sept %d %d"));
    window->B_Nouveau->click();
    ASSERT_NE(Plateau, nullptr);
    EXPECT_EQ(caption(), QStringLiteral("Sept 1 1"));
}

TEST_F(Language, BadCaptionFormatFailsAtOnceAndAtEveryTurn) {
    start();
    for (const char* format : {"%s", "%d%d%d", "%f"}) {
        SCOPED_TRACE(format);
        // Back to English at the start of each round, so the caption shown before the bad format
        // is known. The game itself goes on from round to round, with one more move in each.
        item(1)->trigger();
        dir.write("3.nlg", cp1252({"Mauvais", "[AccueilNim]", QStringLiteral("Caption=") + format,
                                   "NoSelect=Rien", "[Gagnant]", "Gagnant=G%d %d"}));
        recorder.messages.clear();
        item(3)->trigger();
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_EQ(recorder.messages[0].kind, platform::MessageKind::Error);
        // Two wordings are possible: the placeholder does not suit an integer, or there are more
        // placeholders than the two numbers given.
        EXPECT_TRUE(recorder.messages[0].text.startsWith(QStringLiteral("Format '%")) ||
                    recorder.messages[0].text.startsWith(QStringLiteral("No argument")))
            << recorder.messages[0].text.toStdString();
        // The place of the failure shows in what was set. NoSelect comes before the caption and
        // has the new text, while the winner's text comes after it and is still English.
        EXPECT_EQ(window->TexteAucunPion, QStringLiteral("Rien")); // set before the caption
        EXPECT_EQ(dialogues::gagnant().TexteGagnant, u8("Player %d won in %d moves!"));
        EXPECT_EQ(caption(), u8("Pionnade [Move %1: Player %2]")
                                 .arg(window->Tour)
                                 .arg(window->Joueur)); // the last caption shown
        // Kept from before the move, to show that the game advances although its caption cannot be
        // made.
        const int joueur = window->Joueur;
        const int tour = window->Tour;
        jouer();
        EXPECT_EQ(recorder.messages.size(), 2u);
        // 3 minus the player's number gives the other one: 1 becomes 2 and 2 becomes 1. The second
        // message comes from this turn's caption, which fails with the same format.
        EXPECT_EQ(window->Joueur, 3 - joueur);
        EXPECT_EQ(window->Tour, tour + 1);
    }
}

TEST_F(Language, ElevenLanguagesEachOpenTheirOwnFile) {
    // Eleven names of one character, the letter sorting after the digits, so "a.nlg" is item 10.
    // It is the first item whose number has two digits.
    const QString noms = QStringLiteral("0123456789a");
    for (const QChar c : noms)
        dir.write(QString(c) + ".nlg",
                  cp1252({QStringLiteral("L") + c, "[AccueilNim]",
                          QStringLiteral("Caption=C") + c + QStringLiteral(" %d %d")}));
    start();
    ASSERT_EQ(window->Langue1->actions().size(), 11);
    EXPECT_EQ(item(10)->text(), QStringLiteral("La"));
    // Taking 10 and then 1 shows that the two are not confused: a number read from its first or
    // last digit alone would open file 1 or file 0 for item 10. The last 10 checks the way back.
    for (int i : {10, 1, 0, 10}) {
        item(i)->trigger();
        EXPECT_EQ(caption(), QStringLiteral("C%1 1 1").arg(noms[i]));
        EXPECT_EQ(remembered(), QString(noms[i]) + ".nlg");
        EXPECT_EQ(checkedItem(), i);
    }
}

} // namespace
