// The language files: the language menu and the application of a language's texts.
#include "main/AccueilNim.h"

void TAccueil::ChercherLangues() {
    Langues = std::make_unique<QStringList>();
}

void TAccueil::ChoisirLangue(QObject*) {}
