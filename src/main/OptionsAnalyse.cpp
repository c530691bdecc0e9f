/*
 * Turns the two analysis options into a finished outcome for the command line. The constructor
 * registers them, so it must run before the parser reads the arguments; Lire then checks their
 * combination, calls the analysis and wraps its code and texts in a result that asks to quit.
 */
#include "main/OptionsAnalyse.h"

#include "game/Analyse.h"

TOptionsAnalyse::TOptionsAnalyse(QCommandLineParser& parser)
    : analyse_(QStringLiteral("analyse"),
               QStringLiteral("Print a position's verdict for the player to move, its value "
                              "(heap games, normal rule) and every winning move, then stop; "
                              "e.g. \"1 3 5 7 kayles misere\"."),
               QStringLiteral("code")),
      valeurs_(QStringLiteral("values"),
               QStringLiteral("Print the Grundy values of one heap of 0 to N pawns under a heap "
                              "game's rule (nim, sub:1,3,4, octal:0.77, kayles, dawson, "
                              "dawson-chess) and their period, then stop; N follows the rule."),
               QStringLiteral("rule")) {
    parser.addOption(analyse_);
    parser.addOption(valeurs_);
}

std::optional<TLigneCommande> TOptionsAnalyse::Lire(const QCommandLineParser& parser,
                                                    const QString& nom) const {
    const bool analyse = parser.isSet(analyse_);
    const bool valeurs = parser.isSet(valeurs_);
    if (!analyse && !valeurs)
        return std::nullopt;
    const QStringList arguments = parser.positionalArguments();
    TSortieAnalyse s;
    // optionNames lists each occurrence, so a size of 1 refuses a repeated option as well as a
    // second one. "--values nim 20" passes "nim" and "20" on; without the 20 it ends with code 2.
    if (analyse && !valeurs && arguments.isEmpty() && parser.optionNames().size() == 1)
        s = Analyser(parser.value(analyse_));
    else if (valeurs && !analyse && arguments.size() == 1 && parser.optionNames().size() == 1)
        s = ValeursTas(parser.value(valeurs_), arguments.first());
    else
        s = {2, {}, QStringLiteral("--analyse takes a code alone, --values a rule and a size")};
    TLigneCommande ligne;
    ligne.Quitter = true;
    ligne.Code = s.Code;
    ligne.Sortie = s.Sortie;
    // The program's name and the usage hint are added only to a non-empty error.
    if (!s.Erreur.isEmpty())
        ligne.Erreur =
            QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(nom, s.Erreur);
    return ligne;
}
