#include "main/LigneCommande.h"

#include "main/OptionsAnalyse.h"

#include <QCommandLineParser>

TLigneCommande LireLigneCommande(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The game of Nim on a pyramid of pawns."));
    const QCommandLineOption aide = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption position(
        QStringLiteral("position"),
        QStringLiteral("Start from a position: the pawns of rows 1 to n (n from 3 to 9), "
                       "e.g. \"1 3 5 7\"."),
        QStringLiteral("counts"));
    const QCommandLineOption misere(QStringLiteral("misere"),
                                    QStringLiteral("Whoever takes the last pawn loses."));
    parser.addOption(position);
    parser.addOption(misere);
    const TOptionsAnalyse analyses(parser);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A game record (.pionnade) to open."),
                                 QStringLiteral("[file]"));

    TLigneCommande ligne;
    const QString nom = arguments.isEmpty() ? QStringLiteral("pionnade")
                                            : arguments.first().section(QLatin1Char('/'), -1);
    auto erreur = [&](const QString& texte) {
        ligne.Quitter = true;
        ligne.Code = 2;
        ligne.Erreur =
            QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(nom, texte);
        return ligne;
    };
    if (!parser.parse(arguments))
        return erreur(parser.errorText());
    if (parser.isSet(aide)) {
        ligne.Quitter = true;
        // The usage line names the program as it was called, whatever application runs.
        ligne.Sortie = parser.helpText();
        const qsizetype finUsage = ligne.Sortie.indexOf(QLatin1Char('\n'));
        ligne.Sortie.replace(0, finUsage, QStringLiteral("Usage: %1 [options] [file]").arg(nom));
        return ligne;
    }
    if (parser.isSet(version)) {
        ligne.Quitter = true;
        ligne.Sortie = QStringLiteral("pionnade " PIONNADE_VERSION "\n");
        return ligne;
    }
    if (std::optional<TLigneCommande> analyse = analyses.Lire(parser, nom))
        return *analyse;
    const QStringList fichiers = parser.positionalArguments();
    if (fichiers.size() > 1)
        return erreur(QStringLiteral("one game record at most"));
    if (!fichiers.isEmpty() && (parser.isSet(position) || parser.isSet(misere)))
        return erreur(QStringLiteral("a game record holds its own position and rule"));
    if (!fichiers.isEmpty())
        ligne.Fichier = fichiers.first();
    if (parser.isSet(position)) {
        TErreurNotation faute;
        ligne.Position = LireCodePosition(parser.value(position), &faute);
        if (!ligne.Position)
            return erreur(QStringLiteral("bad position \"%1\": %2")
                              .arg(parser.value(position), DecrireErreur(faute)));
    }
    ligne.Misere = parser.isSet(misere) || (ligne.Position && ligne.Position->Misere);
    if (ligne.Position)
        ligne.Position->Misere = ligne.Misere;
    return ligne;
}
