/*
 * Runs a lesson on the main window's own game. Entrer saves the current game and Choisir seats the
 * players and starts a new one, for which Preparer gives the rows and Poser the rule and position.
 * Answers come back through Juger, FinPartie, Repondre or the table's Remplie signal, and a right
 * one ends in Reussir, which records it. Index_ names the lesson all of them read, and reussie_
 * keeps a passed lesson from being judged again. Sortir puts the saved game back.
 */
#include "main/ModeLecons.h"

#include "board/PanneauLecons.h"
#include "board/TableMex.h"
#include "main/AccueilNim.h"
#include "main/Enigmes.h"
#include "platform/app/Application.h"
#include "platform/io/IniFile.h"
#include "training/Lecons.h"
#include "training/MagasinProgres.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

namespace {

// The index is not checked here; Choisir refuses one out of range before it reaches index_.
const TFicheLecon& LeconDe(int index) {
    return Lecons()[std::size_t(index)];
}

// Moves and whole games are answered on the board, so those two kinds need no input in the panel.
TPanneauLecons::Saisie SaisieDe(const TFicheLecon& lecon) {
    switch (lecon.Question) {
    case TQuestionLecon::Valeur:
        return TPanneauLecons::Saisie::Valeur;
    case TQuestionLecon::Table:
        return TPanneauLecons::Saisie::Table;
    case TQuestionLecon::Coup:
    case TQuestionLecon::Partie:
        break;
    }
    return TPanneauLecons::Saisie::Aucune;
}

} // namespace

TModeLecons::TModeLecons(TAccueil& accueil) : accueil_(accueil) {}

TModeLecons::~TModeLecons() = default;

// Reads the texts on first use, which is why textes_ is mutable. With no language applied they
// stay as constructed until ChargerTextes reads one.
const TTextesLecons& TModeLecons::T() const {
    if (!textes_) {
        textes_.emplace();
        if (accueil_.LangueAppliquee)
            textes_->Lire(*accueil_.LangueAppliquee);
    }
    return *textes_;
}

void TModeLecons::CreerMenu(QMenu& menu) {
    menu_ = menu.addAction(LireMenuLecons(accueil_.LangueAppliquee.get()) + QStringLiteral("\tF8"));
    menu_->setObjectName(QStringLiteral("M_Lecons"));
    menu_->setCheckable(true);
    // The check mark shows the mode, which only Basculer changes.
    QObject::connect(menu_, &QAction::triggered, &accueil_, [this] {
        // Qt has already toggled the check mark when triggered arrives. It is put back first,
        // since Basculer may refuse to change the mode.
        menu_->setChecked(actif_);
        platform::guard([this] { Basculer(); });
    });
}

void TModeLecons::ChargerTextes(const platform::IniFile& langue) {
    if (menu_)
        menu_->setText(LireMenuLecons(&langue) + QStringLiteral("\tF8"));
    // The other texts are read when the lessons first open, then at each change.
    if (!textes_)
        return;
    textes_->Lire(langue);
    if (panneau_) {
        panneau_->setWindowTitle(T().Menu);
        panneau_->NommerRecommencer(T().Recommencer);
        panneau_->Liste()->setAccessibleName(T().Liste);
        Lister();
    }
}

void TModeLecons::Basculer() {
    if (!accueil_.Deroulement->peutExecuter())
        return;
    if (actif_)
        Sortir();
    else
        Entrer();
}

void TModeLecons::Clavier() {
    if (!actif_) {
        Basculer();
        return;
    }
    panneau_->activateWindow();
    panneau_->Liste()->setFocus(Qt::ShortcutFocusReason);
}

void TModeLecons::Entrer() {
    // One mode at a time: the puzzles give their game back first.
    if (accueil_.Enigmes->Actif())
        accueil_.Enigmes->Basculer();
    // Saved after the puzzles have given their game back, and before Choisir changes the players
    // and the rule, so that it is the player's own game that returns.
    partie_ = accueil_.Jeu->Sauver();
    // Set before the call of Choisir below, which would otherwise enter the mode again.
    actif_ = true;
    if (menu_)
        menu_->setChecked(true);
    // The panel is built and connected once. Sortir only hides it, and the main window, its
    // parent, destroys it.
    if (!panneau_) {
        panneau_ = new TPanneauLecons(&accueil_);
        QObject::connect(panneau_, &TPanneauLecons::LeconChoisie, &accueil_,
                         [this](int index) { Choisir(index); });
        QObject::connect(panneau_, &TPanneauLecons::ValeurDonnee, &accueil_,
                         [this](int valeur) { Repondre(valeur); });
        QObject::connect(panneau_, &TPanneauLecons::Recommencer, &accueil_,
                         [this] { Choisir(index_); });
        QObject::connect(panneau_->Table(), &TTableMex::Remplie, &accueil_, [this] { Reussir(); });
        QObject::connect(panneau_, &TPanneauLecons::Retour, &accueil_,
                         [this] { accueil_.RendreClavier(); });
        panneau_->setWindowTitle(T().Menu);
        panneau_->NommerRecommencer(T().Recommencer);
        panneau_->Liste()->setAccessibleName(T().Liste);
    }
    // The first lesson not passed yet, or the first.
    int premiere = 0;
    const TProgres& progres = accueil_.Progression().Donnees();
    // With the lessons at 0 and 1 passed and the one at 2 not, the loop stops at 2. The bound
    // keeps premiere on a valid index when every lesson tested is passed.
    while (premiere + 1 < int(Lecons().size()) &&
           progres.LeconReussie(QByteArray(LeconDe(premiere).Id)))
        ++premiere;
    index_ = premiere;
    Lister();
    panneau_->move(accueil_.frameGeometry().topRight());
    panneau_->show();
    Choisir(premiere);
}

void TModeLecons::Sortir() {
    actif_ = false;
    if (menu_)
        menu_->setChecked(false);
    if (panneau_)
        panneau_->hide();
    if (partie_) {
        // Copied before reset destroys the saved game; partie_ is thus already empty, and actif_
        // false, while the game is taken up again.
        const Partie::Sauvegarde partie = *partie_;
        partie_.reset();
        accueil_.ReprendrePartie(partie);
    }
    accueil_.RendreClavier();
}

void TModeLecons::Lister() {
    if (!panneau_)
        return;
    QStringList noms;
    const TProgres& progres = accueil_.Progression().Donnees();
    // Stops at the shorter of the two lists, so a language with fewer texts gives a shorter list.
    // Numbers shown start at 1: index 0 reads "1. " and its title.
    for (std::size_t i = 0; i < Lecons().size() && i < T().Lecons.size(); ++i) {
        const QString titre = QStringLiteral("%1. %2").arg(i + 1).arg(T().Lecons[i].Titre);
        noms << (progres.LeconReussie(QByteArray(Lecons()[i].Id)) ? T().Reussie.arg(titre) : titre);
    }
    panneau_->Lister(noms, index_);
}

void TModeLecons::Choisir(int index) {
    if (index < 0 || index >= int(Lecons().size()) || !accueil_.Deroulement->peutExecuter())
        return;
    if (!actif_) {
        Entrer();
        // Entrer has already set out the lesson it picked, so asking for that same one must not
        // start it twice.
        if (index == index_)
            return;
    }
    // The index and the cleared verdict come before NouvellePartie, because Preparer, Poser and
    // the texts of the window read them.
    index_ = index;
    reussie_ = false;
    verdict_.clear();
    const TFicheLecon& lecon = LeconDe(index);
    Partie& jeu = *accueil_.Jeu;
    jeu.ChangerTypeJoueur(1, tjHumain);
    // Player 1 is the human in each lesson. Only a lesson played as a full game gives player 2 to
    // the program; elsewhere both seats are human and no reply is played.
    jeu.ChangerTypeJoueur(2, lecon.Question == TQuestionLecon::Partie ? tjPCExpert : tjHumain);
    accueil_.NouvellePartie();
    Lister();
    const TTexteLecon& t = T().Lecons[std::size_t(index)];
    panneau_->Montrer(t.Texte + QLatin1Char(' ') + t.Question, SaisieDe(lecon), T().Reponse);
    if (lecon.Question == TQuestionLecon::Table) {
        // The table calls this back for each value to judge: it compares the value with ValeurCase
        // for that heap and words the verdict with both numbers.
        panneau_->Table()->Preparer(
            lecon.TableJusqua,
            [this, &lecon](int tas, int valeur) {
                const bool juste = ValeurCase(lecon, tas) == valeur;
                return TTableMex::Verdict{
                    juste, (juste ? T().CaseJuste : T().CaseFausse).arg(tas).arg(valeur)};
            },
            T().Case, t.Question);
    }
    accueil_.AfficherTitre();
    accueil_.AnnoncerTour();
    if (lecon.Question == TQuestionLecon::Valeur) {
        // The keyboard goes where the answer is given: the value field, the table's first cell, or
        // the board.
        panneau_->activateWindow();
        panneau_->Reponse()->setFocus(Qt::OtherFocusReason);
    } else if (lecon.Question == TQuestionLecon::Table) {
        panneau_->activateWindow();
        panneau_->Table()->Case(0)->setFocus(Qt::OtherFocusReason);
    } else {
        accueil_.RendreClavier();
    }
}

// The number of rows asked for is ignored; the lesson's position decides it.
int TModeLecons::Preparer(int n) {
    (void)n;
    return PositionLecon(LeconDe(index_)).Position.NbLignes;
}

void TModeLecons::Poser() {
    const TPositionRegle p = PositionLecon(LeconDe(index_));
    Partie& jeu = *accueil_.Jeu;
    // The rule is changed before Commencer, so that the position starts under the rule it was
    // written for.
    if (jeu.Regle() != p.Regle)
        jeu.ChangerRegle(p.Regle);
    jeu.Commencer(p.Position.NbLignes, p.Position);
}

bool TModeLecons::Juger() {
    const TFicheLecon& lecon = LeconDe(index_);
    // In a full game each move is answered at once by the program. False means that there is
    // nothing to answer: the lesson is passed or the game is over.
    if (lecon.Question == TQuestionLecon::Partie) {
        // The game's end is the verdict, which FinCoup gives.
        if (reussie_ || !accueil_.Jeu->EnCours())
            return false;
        RepondreExpert();
        return true;
    }
    if (lecon.Question != TQuestionLecon::Coup || reussie_)
        return false;
    // The move is judged by the position it leaves to the opponent, not by comparison with one
    // expected move, so several moves can be right.
    if (LaisseePerdante(lecon, accueil_.Jeu->PositionVariante())) {
        Reussir();
        return true;
    }
    // The lesson's position again, to try another move.
    Poser();
    Dire(T().CoupFaux);
    return true;
}

void TModeLecons::RepondreExpert() {
    // The lesson's own perfect player, under any rule, keeps what it searched from move to
    // move.
    Partie& jeu = *accueil_.Jeu;
    // The player is kept while the rule stays the same and rebuilt when another lesson changes it.
    if (!parfait_ || parfait_->Regle() != jeu.Regle())
        parfait_.emplace(jeu.Regle());
    const std::optional<TCoupVariante> coup = parfait_->Coup(jeu.PositionVariante());
    if (!coup)
        return;
    // Turns each take into selected places, skipping those already empty. A Place of 0 starts at
    // 1: to take 2 from a row whose place 1 is empty, the loop selects 2 and 3. A Place of 3
    // starts the search there.
    for (const TPrise& prise : coup->Prises)
        for (int k = 0, place = prise.Place == 0 ? 1 : prise.Place;
             k < prise.Nombre && place <= PlacesLigne(prise.Ligne); ++place)
            if (jeu.Etat(prise.Ligne, place) == eaLibre) {
                jeu.Selectionner(prise.Ligne, place);
                ++k;
            }
    JouerSelection(Plateau, accueil_.Joueur, tjPCExpert);
    const IssueCoup issue = jeu.Issue();
    // The reply may end the game, so its result is passed on from here.
    if (issue.genre == IssueCoup::Genre::Gagne)
        FinPartie(issue.joueur);
}

void TModeLecons::FinPartie(int gagnant) {
    if (LeconDe(index_).Question != TQuestionLecon::Partie || reussie_)
        return;
    // Player 1 is the learner, as seated by Choisir. A lost game leaves the lesson unpassed.
    if (gagnant == 1)
        Reussir();
    else
        Dire(T().PartiePerdue);
}

void TModeLecons::Repondre(int valeur) {
    const TFicheLecon& lecon = LeconDe(index_);
    if (lecon.Question != TQuestionLecon::Valeur || reussie_)
        return;
    // A wrong value only changes the verdict; reussie_ stays false and another answer is accepted.
    if (valeur == ValeurAttendue(lecon))
        Reussir();
    else
        Dire(T().ValeurFausse.arg(valeur));
}

void TModeLecons::Reussir() {
    // Set first, so that later moves and values are no longer judged. The record is updated before
    // Lister, which reads it to mark the passed lessons.
    reussie_ = true;
    TLeconReussie lecon{MagasinProgres::Maintenant(), QByteArray(LeconDe(index_).Id)};
    accueil_.Progression().Noter([&](TProgres& progres) { progres.AjouterLecon(lecon); });
    Lister();
    Dire(T().Bravo);
}

void TModeLecons::Dire(const QString& verdict) {
    // Stored before the window is refreshed, since TexteAccessible adds verdict_ to the lesson's
    // text.
    verdict_ = verdict;
    if (panneau_)
        panneau_->Dire(verdict);
    accueil_.AfficherTitre();
    accueil_.AnnoncerTour();
}

QString TModeLecons::Titre() const {
    const QString titre =
        index_ < int(T().Lecons.size()) ? T().Lecons[std::size_t(index_)].Titre : QString();
    // The title goes in last, so a percent sign in it cannot be taken for a placeholder. Index 0
    // of 12 lessons gives 1 and 12.
    return T().Titre.arg(index_ + 1).arg(Lecons().size()).arg(titre);
}

QString TModeLecons::TexteAccessible() const {
    if (index_ >= int(T().Lecons.size()))
        return verdict_;
    const TTexteLecon& t = T().Lecons[std::size_t(index_)];
    QString texte = t.Texte + QLatin1Char(' ') + t.Question;
    if (!verdict_.isEmpty())
        texte += QLatin1Char(' ') + verdict_;
    return texte;
}
