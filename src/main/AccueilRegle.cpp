// The main window's side of the rule of the game: the options menu's items that turn the
// misère rule on or off and open the rule dialog, the rule kept in the settings, and the
// rule in the caption and in the board's description.
#include "dialogs/DialogueRegle.h"
#include "game/JeuParfait.h"
#include "game/MotsRegle.h"
#include "main/AccueilNim.h"
#include "main/Enigmes.h"
#include "main/Reglages.h"
#include "platform/app/Application.h"
#include "platform/app/Dialogs.h"
#include "platform/io/IniFile.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

namespace {
const platform::FormText TexteRegle = {"MenuRegle", "Règle du jeu…"};
} // namespace

void TAccueil::CreerMenuRegle() {
    M_Regle = PopupMenu1->addAction(TexteRegle.designText());
    M_Regle->setObjectName(QStringLiteral("M_Regle"));
    connect(M_Regle, &QAction::triggered, this,
            [this] { platform::guard([this] { M_RegleClick(); }); });
}

void TAccueil::ChargerMenuRegle(const platform::IniFile& langue) {
    M_Regle->setText(TexteRegle.read(langue, QStringLiteral("AccueilNim")));
    textesRegle_.reset();
}

const TTextesRegle& TAccueil::TextesRegle() const {
    // Read when a rule's name or message is first needed: normal Nim at start-up needs none.
    if (!textesRegle_) {
        textesRegle_.emplace();
        if (LangueAppliquee)
            textesRegle_->Lire(*LangueAppliquee);
    }
    return *textesRegle_;
}

bool TAccueil::MisereOfferte(const TRegle& regle, int n) {
    const QString cle = CleMisere(regle, n);
    const auto connue = misereOfferte_.find(cle);
    return connue != misereOfferte_.end() ? connue->second
                                          : (misereOfferte_[cle] = MisereJouable(regle, n));
}

int TAccueil::NbLignesChoisi() const {
    return BoxNbLignes->currentIndex() + 3;
}

// The item carries its own check mark; the ending applies to the running game at once,
// unless its misère search would not fit on this board.
void TAccueil::M_MisereClick() {
    // A puzzle keeps its rule: the next one takes the new ending, the games after the
    // puzzles the rule chosen with it.
    TRegle regle = Enigmes->Actif() ? reglages::LireRegle() : Jeu->Regle();
    regle.Misere = M_Misere->isChecked();
    if (regle.Misere && !MisereOfferte(regle, NbLignesChoisi())) {
        M_Misere->setChecked(false);
        platform::showMessage(platform::MessageKind::Information, TitreInformation,
                              TextesRegle().MisereNonOfferte.arg(NbLignesChoisi()));
        return;
    }
    if (!Enigmes->Actif())
        Jeu->ChangerRegle(regle);
    reglages::EcrireRegle(regle);
}

void TAccueil::M_RegleClick() {
    if (!Deroulement->peutExecuter())
        return;
    TContexteRegle contexte;
    contexte.EnCours = Jeu->Regle();
    contexte.Enigmes = Enigmes->Actif();
    contexte.Regle = contexte.Enigmes ? reglages::LireRegle() : contexte.EnCours;
    contexte.NbLignes = NbLignesChoisi();
    contexte.MisereConnue = &misereOfferte_;
    TRegleWindow fenetre(this, LangueAppliquee.get(), contexte);
    platform::execModal(fenetre);
    const std::optional<TRegle> regle = fenetre.Regle();
    if (fenetre.result() == QDialog::Accepted && regle)
        ChoisirRegle(*regle);
}

void TAccueil::ChoisirRegle(const TRegle& regle) {
    if (Enigmes->Actif()) {
        // The puzzles take the ending from the item; the rule waits in the settings.
        M_Misere->setChecked(regle.Misere);
    } else {
        // Another game than the running one starts anew; the ending alone changes the game
        // as the misère item does.
        const bool autreJeu = MotVariante(regle) != MotVariante(Jeu->Regle());
        Jeu->ChangerRegle(regle);
        if (autreJeu && !EnEdition)
            NouvellePartie();
    }
    reglages::EcrireRegle(regle);
}

QString TAccueil::AvecRegle(const QString& titre) const {
    // Ahead of the rest, so that a caption cut short on a small board still shows it.
    const TRegle& regle = Jeu->Regle();
    if (regle.Famille != TFamille::Nim)
        return AvecNomRegle(regle, titre, TextesRegle());
    // A language's text without its place for the caption keeps the caption alone.
    if (!regle.Misere || !TexteTitreMisere.contains(QLatin1String("%1")))
        return titre;
    return TexteTitreMisere.arg(titre);
}
