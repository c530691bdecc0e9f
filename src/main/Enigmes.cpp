#include "main/Enigmes.h"

#include "game/Position.h"
#include "main/AccueilNim.h"
#include "platform/app/Application.h"
#include "platform/app/Dialogs.h"
#include "platform/io/FormText.h"
#include "platform/io/Format.h"
#include "platform/io/IniFile.h"
#include "training/MagasinProgres.h"
#include "training/NoterEnigme.h"

#include <QAction>
#include <QMenu>
#include <QRandomGenerator>
#include <cmath>

namespace {
const QString Section = QStringLiteral("Enigmes");

// The puzzles answered last that a new one may not repeat.
constexpr int VuesEvitees = 100;

const platform::TextRow<TTextesEnigmes> Lignes[] = {
    {{"Menu", "Énigmes"}, &TTextesEnigmes::Menu},
    {{"MenuSerie", "Série"}, &TTextesEnigmes::MenuSerie},
    {{"MenuRevoir", "Revoir mes erreurs"}, &TTextesEnigmes::MenuRevoir},
    {{"MenuReessayer", "Réessayer"}, &TTextesEnigmes::MenuReessayer},
    {{"Titre", "Pionnade [Énigme %d - Classement : %d]"}, &TTextesEnigmes::Titre},
    {{"TitreSerie", "Pionnade [Série, énigme %d de cote %d - Classement : %d]"},
     &TTextesEnigmes::TitreSerie},
    {{"TitreRevue", "Pionnade [Erreur à revoir, énigme %d - Classement : %d]"},
     &TTextesEnigmes::TitreRevue},
    {{"AccEnigme", "Énigme de cote %d : un seul coup gagne, à vous de le "
                   "trouver. Classement : %d"},
     &TTextesEnigmes::AccEnigme},
    {{"Juste", "Juste ! Le coup gagnant : sur la ligne %d, prendre %d."}, &TTextesEnigmes::Juste},
    {{"Faux", "Faux. Le coup gagnant : sur la ligne %d, prendre %d."}, &TTextesEnigmes::Faux},
    {{"Classement", "Classement : %d"}, &TTextesEnigmes::Classement},
    {{"NonClassee", "Essai non classé."}, &TTextesEnigmes::NonClassee},
    {{"SerieEnCours", "Série : %d. Meilleure série : %d."}, &TTextesEnigmes::SerieEnCours},
    {{"SerieFinie", "Série terminée : %d. Meilleure série : %d."}, &TTextesEnigmes::SerieFinie},
    {{"PasDeConseil", "Pas d'indice pendant une énigme : cherchez le seul coup gagnant."},
     &TTextesEnigmes::PasDeConseil},
    {{"Repondue", "Énigme terminée : F2 pour la suivante."}, &TTextesEnigmes::Repondue},
    {{"AucuneErreur", "Aucune erreur à revoir."}, &TTextesEnigmes::AucuneErreur},
};

QAction* Item(QMenu& menu, const char* nom) {
    QAction* item = menu.addAction(QString());
    item->setObjectName(QLatin1String(nom));
    return item;
}
} // namespace

TEnigmes::TEnigmes(TAccueil& accueil) : accueil_(accueil) {
    platform::showDesignTexts(textes_, Lignes);
}

void TEnigmes::CreerMenu(QMenu& menu) {
    menu_ = Item(menu, "M_Enigmes");
    menu_->setCheckable(true);
    serie_ = Item(menu, "M_Serie");
    revoir_ = Item(menu, "M_RevoirErreurs");
    reessayer_ = Item(menu, "M_Reessayer");
    // The check mark shows the mode, which only Basculer changes.
    QObject::connect(menu_, &QAction::triggered, &accueil_, [this] {
        menu_->setChecked(actif_);
        platform::guard([this] { Basculer(); });
    });
    QObject::connect(serie_, &QAction::triggered, &accueil_,
                     [this] { platform::guard([this] { CommencerSerie(); }); });
    QObject::connect(revoir_, &QAction::triggered, &accueil_,
                     [this] { platform::guard([this] { RevoirErreurs(); }); });
    QObject::connect(reessayer_, &QAction::triggered, &accueil_,
                     [this] { platform::guard([this] { Reessayer(); }); });
    MettreAJourMenu();
}

void TEnigmes::ChargerTextes(const platform::IniFile& langue) {
    platform::readTexts(textes_, Lignes, langue, Section);
    MettreAJourMenu();
}

void TEnigmes::MettreAJourMenu() {
    if (!menu_)
        return;
    menu_->setText(textes_.Menu + QStringLiteral("\tF6"));
    menu_->setChecked(actif_);
    serie_->setText(textes_.MenuSerie);
    revoir_->setText(textes_.MenuRevoir);
    reessayer_->setText(textes_.MenuReessayer);
    reessayer_->setEnabled(actif_ && repondue_ && rateeDerniere_);
}

int TEnigmes::Cote(double cote) const {
    return int(std::lround(cote));
}

void TEnigmes::Basculer() {
    if (!accueil_.Deroulement->peutExecuter())
        return;
    if (actif_)
        Sortir();
    else
        Entrer(Sorte::Classee);
}

void TEnigmes::Entrer(Sorte sorte) {
    partie_ = accueil_.Jeu->Sauver();
    enseignementOuvert_ = accueil_.Enseignement && accueil_.Enseignement->isVisible();
    accueil_.OuvrirEnseignement(false, false);
    actif_ = true;
    sorte_ = sorte;
    reessai_ = false;
    pose_ = false;
    graine_ = QRandomGenerator::global()->generate64();
    // Both players are the one at the screen while puzzles last.
    accueil_.Jeu->ChangerTypeJoueur(1, tjHumain);
    accueil_.Jeu->ChangerTypeJoueur(2, tjHumain);
    MettreAJourMenu();
    accueil_.NouvellePartie();
}

void TEnigmes::Sortir() {
    actif_ = false;
    pose_ = false;
    repondue_ = false;
    MettreAJourMenu();
    if (partie_) {
        const Partie::Sauvegarde partie = *partie_;
        partie_.reset();
        accueil_.ReprendrePartie(partie);
    }
    accueil_.OuvrirEnseignement(enseignementOuvert_, false);
}

void TEnigmes::CommencerSerie() {
    if (!accueil_.Deroulement->peutExecuter())
        return;
    longueurSerie_ = 0;
    serieFinie_ = false;
    reessai_ = false;
    if (actif_) {
        sorte_ = Sorte::Serie;
        accueil_.NouvellePartie();
    } else {
        Entrer(Sorte::Serie);
    }
}

void TEnigmes::RevoirErreurs() {
    if (!accueil_.Deroulement->peutExecuter())
        return;
    if (accueil_.Progression().Donnees().Ratees().empty()) {
        platform::showMessage(platform::MessageKind::Information, accueil_.TitreInformation,
                              textes_.AucuneErreur);
        return;
    }
    reessai_ = false;
    revue_ = 0;
    if (actif_) {
        sorte_ = Sorte::Revue;
        accueil_.NouvellePartie();
    } else {
        Entrer(Sorte::Revue);
    }
}

void TEnigmes::Reessayer() {
    if (!actif_ || !repondue_ || !rateeDerniere_ || !accueil_.Deroulement->peutExecuter())
        return;
    reessai_ = true;
    accueil_.NouvellePartie();
}

int TEnigmes::Preparer(int n) {
    pose_ = false;
    repondue_ = false;
    verdict_.clear();
    if (reessai_) {
        reessai_ = false;
        classee_ = false;
        return enigme_.Position.NbLignes;
    }
    TProgres& progres = accueil_.Progression().Donnees();
    if (sorte_ == Sorte::Revue) {
        // The missed puzzles in turn, from the oldest: a solved one leaves the
        // list, a missed one comes back after the others.
        const std::vector<TPosition> ratees = progres.Ratees();
        for (std::size_t essai = 0; essai < ratees.size(); ++essai) {
            const TPosition& p = ratees[(revue_ + essai) % ratees.size()];
            const std::vector<TCoupChoisi> gagnants =
                PositionValide(p.NbLignes, p.Comptes)
                    ? CoupsGagnants(p.Comptes, p.NbLignes, p.Misere)
                    : std::vector<TCoupChoisi>{};
            if (gagnants.size() != 1)
                continue;
            revue_ = (revue_ + essai + 1) % ratees.size();
            enigme_ = TEnigme{p, gagnants.front(),
                              CoteEnigme(TraitsEnigme(p.Comptes, p.NbLignes, p.Misere))};
            classee_ = false;
            return p.NbLignes;
        }
        sorte_ = Sorte::Classee;
    }
    if (sorte_ == Sorte::Serie && serieFinie_)
        sorte_ = Sorte::Classee;
    const double cible = sorte_ == Sorte::Serie ? CoteSerieDepart + PasSerie * longueurSerie_
                                                : progres.Classement().Cote;
    const std::vector<TPosition> vues = progres.DernieresVues(VuesEvitees);
    const double precedente = enigme_.Cote;
    enigme_ = GenererEnigme(n, accueil_.M_Misere->isChecked(), graine_++, cible, vues);
    // A series never steps down: a few more draws for one at least as hard as the last,
    // as far as the board has them.
    for (int essai = 0;
         sorte_ == Sorte::Serie && longueurSerie_ > 0 && enigme_.Cote < precedente && essai < 50;
         ++essai)
        enigme_ = GenererEnigme(n, accueil_.M_Misere->isChecked(), graine_++, cible, vues);
    classee_ = true;
    return n;
}

void TEnigmes::Poser() {
    pose_ = true;
    repondue_ = false;
    // The teaching view opens with the answer, and closes for the next puzzle.
    accueil_.OuvrirEnseignement(false, false);
    Partie& jeu = *accueil_.Jeu;
    if (jeu.Misere() != enigme_.Position.Misere)
        jeu.ChangerRegle(enigme_.Position.Misere);
    jeu.Commencer(enigme_.Position.NbLignes, enigme_.Position.Comptes);
    MettreAJourMenu();
}

void TEnigmes::Juger() {
    Partie& jeu = *accueil_.Jeu;
    const TPosition& p = enigme_.Position;
    const bool reussie = PositionPerdante(jeu.Comptes(), p.NbLignes, p.Misere);
    TReponseEnigme reponse;
    reponse.Date = MagasinProgres::Maintenant();
    reponse.Position = p;
    reponse.CoteEnigme = enigme_.Cote;
    reponse.Reussie = reussie;
    reponse.Classee = classee_;
    // The rating moves from the record as the file holds it, other windows' answers included.
    accueil_.Progression().Noter([&](TProgres& progres) {
        NoterEnigme(progres, reponse);
        if (sorte_ == Sorte::Serie && classee_ && reussie)
            progres.NoterSerie(longueurSerie_ + 1);
    });
    const TProgres& progres = accueil_.Progression().Donnees();
    QString serie;
    if (sorte_ == Sorte::Serie && classee_) {
        if (reussie)
            ++longueurSerie_;
        else
            serieFinie_ = true;
        serie = platform::formatOrAsWritten(serieFinie_ ? textes_.SerieFinie : textes_.SerieEnCours,
                                            {longueurSerie_, progres.MeilleureSerie()});
    }

    repondue_ = true;
    rateeDerniere_ = !reussie;
    verdict_ = platform::formatOrAsWritten(reussie ? textes_.Juste : textes_.Faux,
                                           {enigme_.Solution.Ligne, enigme_.Solution.Nombre}) +
               QLatin1Char(' ') +
               (classee_ ? platform::formatOrAsWritten(textes_.Classement,
                                                       {Cote(progres.Classement().Cote)})
                         : textes_.NonClassee);
    if (!serie.isEmpty())
        verdict_ += QLatin1Char(' ') + serie;
    MettreAJourMenu();
    // The puzzle's position again, which the teaching view now explains; the
    // board announces the verdict with it.
    jeu.Commencer(p.NbLignes, p.Comptes);
    accueil_.OuvrirEnseignement(true, false);
    platform::showMessage(platform::MessageKind::Information, accueil_.TitreInformation, verdict_);
}

QString TEnigmes::Titre() const {
    const int classement = Cote(accueil_.Progression().Donnees().Classement().Cote);
    const int cote = Cote(enigme_.Cote);
    switch (sorte_) {
    case Sorte::Serie:
        return platform::formatOrAsWritten(
            textes_.TitreSerie, {longueurSerie_ + (repondue_ ? 0 : 1), cote, classement});
    case Sorte::Revue:
        return platform::formatOrAsWritten(textes_.TitreRevue, {cote, classement});
    case Sorte::Classee:
        break;
    }
    return platform::formatOrAsWritten(textes_.Titre, {cote, classement});
}

QString TEnigmes::TexteAccessible() const {
    if (repondue_)
        return verdict_;
    return platform::formatOrAsWritten(
        textes_.AccEnigme,
        {Cote(enigme_.Cote), Cote(accueil_.Progression().Donnees().Classement().Cote)});
}

QString TEnigmes::Conseil() const {
    return repondue_ ? verdict_ : textes_.PasDeConseil;
}
