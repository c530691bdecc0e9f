// The main window's side of the rule of the game: the options menu's item that turns the
// misere rule on or off, the choice kept in the settings, and the rule in the caption.
#include "main/AccueilNim.h"
#include "main/Enigmes.h"
#include "main/Reglages.h"

#include <QAction>

namespace {
const QString CleMisere = QStringLiteral("Misere");
} // namespace

bool TAccueil::LireReglageMisere() const {
    return reglages::LireOption(CleMisere);
}

// The item carries its own check mark; the rule applies to the running game at once.
void TAccueil::M_MisereClick() {
    // A puzzle keeps its rule: the next one takes the new one.
    if (!Enigmes->Actif())
        Jeu->ChangerRegle(M_Misere->isChecked());
    reglages::EcrireOption(CleMisere, M_Misere->isChecked());
}

QString TAccueil::AvecRegle(const QString& titre) const {
    // Ahead of the rest, so that a caption cut short on a small board still shows it.
    // A language's text without its place for the caption keeps the caption alone.
    if (!Jeu->Misere() || !TexteTitreMisere.contains(QLatin1String("%1")))
        return titre;
    return TexteTitreMisere.arg(titre);
}
