// The command line's analyses, --analyse CODE and --values RULE N: their options, added to
// the parser, and what they print. Neither needs a display.
#pragma once

#include "main/LigneCommande.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <optional>

class TOptionsAnalyse {
public:
    // Adds both options to parser.
    explicit TOptionsAnalyse(QCommandLineParser& parser);

    // Nothing when neither option is given; otherwise the outcome, to print and stop. nom is
    // the program's name for the error line.
    std::optional<TLigneCommande> Lire(const QCommandLineParser& parser, const QString& nom) const;

private:
    QCommandLineOption analyse_;
    QCommandLineOption valeurs_;
};
