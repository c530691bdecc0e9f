/*
 * Turns the program's arguments into a TLigneCommande that says what to open, or what to print
 * before quitting. Qt's own options are set apart first, and the rest goes through one parser
 * shared by the general, game and analysis options. Help, version, analysis and game are then
 * tried in that order, and the first three return at once. Faults travel as texts and become an
 * error result in one place, so nothing here prints or exits.
 */
#include "main/LigneCommande.h"

#include "game/CodeDepart.h"
#include "main/OptionsAnalyse.h"
#include "main/OptionsQt.h"

#include <QCommandLineParser>

namespace {

struct Options {
    QCommandLineOption Aide;
    // Only used to ask the parser whether it was given: addHelpOption already registers
    // --help-all.
    QCommandLineOption AideComplete{QStringLiteral("help-all")};
    QCommandLineOption Version;
    QCommandLineOption Position{
        QStringLiteral("position"),
        QStringLiteral("Start from a position: the pawns of rows 1 to n (n from 3 to 9), "
                       "e.g. \"1 3 5 7\", and optionally the rule, \"normal\" or \"misere\", "
                       "after a variant's word: \"1 3 2+2 7 kayles\", \"1 3 5 moore:2 misere\"."),
        QStringLiteral("counts")};
    QCommandLineOption Misere{QStringLiteral("misere"),
                              QStringLiteral("Whoever takes the last pawn loses.")};

    // Registers the options on the parser as it is built, so it must be constructed before the
    // parser parses.
    explicit Options(QCommandLineParser& parser)
        : Aide(parser.addHelpOption()), Version(parser.addVersionOption()) {
        parser.setApplicationDescription(
            QStringLiteral("The game of Nim on a pyramid of pawns. Qt's own options (-platform, "
                           "-style, -reverse...) are taken too: --help-all lists them."));
        parser.addOption(Position);
        parser.addOption(Misere);
        parser.addPositionalArgument(QStringLiteral("file"),
                                     QStringLiteral("A game record (.pionnade) to open."),
                                     QStringLiteral("[file]"));
    }
};

// The usage, its first line naming the program as it was called, whatever application
// runs; with Qt's options after the game's for --help-all.
QString Usage(const QCommandLineParser& parser, const QString& nom, bool qt) {
    // Qt writes its own usage line first; everything up to the first line break is replaced, and
    // the option list below it is kept.
    QString texte = parser.helpText();
    const qsizetype finUsage = texte.indexOf(QLatin1Char('\n'));
    texte.replace(0, finUsage, QStringLiteral("Usage: %1 [options] [file]").arg(nom));
    if (qt)
        texte += QLatin1Char('\n') + AideOptionsQt();
    return texte;
}

// The record, the position and the rule; an error's text otherwise.
QString LireJeu(const QCommandLineParser& parser, const Options& o, TLigneCommande& ligne) {
    const QStringList fichiers = parser.positionalArguments();
    // An empty return means success. These refusals come before ligne is filled in, because a
    // record cannot be combined with another record, a position or a rule.
    if (fichiers.size() > 1)
        return QStringLiteral("one game record at most");
    if (!fichiers.isEmpty() && (parser.isSet(o.Position) || parser.isSet(o.Misere)))
        return QStringLiteral("a game record holds its own position and rule");
    if (!fichiers.isEmpty())
        ligne.Fichier = fichiers.first();
    ligne.Misere = parser.isSet(o.Misere);
    // Without a position, --misere alone still counts: it is already in ligne.Misere.
    if (!parser.isSet(o.Position))
        return QString();
    TErreurNotation faute;
    bool regleEcrite = false;
    const std::optional<TNotation> depart =
        LireCodeDepart(parser.value(o.Position), &faute, &regleEcrite);
    if (!depart)
        return QStringLiteral("bad position \"%1\": %2")
            .arg(parser.value(o.Position), DecrireErreur(faute));
    ligne.Position = depart->Depart;
    ligne.Variante = depart->Variante;
    ligne.Places = depart->Places;
    // Only a rule written out in the position can contradict the option. "1 3 5 7" with --misere
    // is played as misère, while "1 3 5 7 normal" with --misere is refused.
    if (regleEcrite && ligne.Misere && !ligne.Position->Misere)
        return QStringLiteral("the position \"%1\" names a rule that --misere contradicts")
            .arg(parser.value(o.Position));
    // Either source is enough for misère, and the result is written back so that the line and its
    // position agree.
    ligne.Misere = ligne.Misere || ligne.Position->Misere;
    ligne.Position->Misere = ligne.Misere;
    return QString();
}

} // namespace

TLigneCommande LireLigneCommande(const QStringList& arguments) {
    const TOptionsQt qt = SeparerOptionsQt(arguments);
    QCommandLineParser parser;
    const Options options(parser);
    const TOptionsAnalyse analyses(parser);
    TLigneCommande ligne;
    ligne.StyleQt = qt.Style;
    // The last part of the path, so "/usr/bin/pionnade" gives "pionnade"; an empty list falls back
    // to the fixed name.
    const QString nom = arguments.isEmpty() ? QStringLiteral("pionnade")
                                            : arguments.first().section(QLatin1Char('/'), -1);
    auto erreur = [&](const QString& texte) {
        // Starts again from a blank result, so that nothing read before the fault, such as the
        // style or half a position, stays beside the error.
        ligne = TLigneCommande{};
        ligne.Quitter = true;
        ligne.Code = 2;
        ligne.Erreur =
            QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(nom, texte);
        return ligne;
    };
    // parse only reports a failure, where process would print it and end the program itself.
    if (!parser.parse(qt.Autres))
        return erreur(parser.errorText());
    // Help is looked at before the game's arguments are checked, so it is given even beside a bad
    // position.
    if (parser.isSet(options.Aide) || parser.isSet(options.AideComplete)) {
        ligne.Quitter = true;
        ligne.Sortie = Usage(parser, nom, parser.isSet(options.AideComplete));
        return ligne;
    }
    if (parser.isSet(options.Version)) {
        ligne.Quitter = true;
        ligne.Sortie = QStringLiteral("pionnade " PIONNADE_VERSION "\n");
        return ligne;
    }
    // An analysis that Lire recognises gives the whole result, and LireJeu is then not run.
    if (std::optional<TLigneCommande> analyse = analyses.Lire(parser, nom))
        return *analyse;
    if (const QString faute = LireJeu(parser, options, ligne); !faute.isEmpty())
        return erreur(faute);
    return ligne;
}
