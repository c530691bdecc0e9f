/*
 * Runs puzzles in the window's own game: draws a position, sets it out, judges the first move and
 * files the result. Each new puzzle goes through the window's NouvellePartie, which calls Preparer
 * to choose it and size the board; Poser then sets it out, and Juger or JugerVariante answers it
 * through Noter. The flags those steps leave behind (sorte_, classee_, reessai_, repondue_) steer
 * the next Preparer and the texts shown. The current puzzle lives in enigme_ for Nim and in
 * variante_ for other rules, and SousVariante says which one to read. Entrer sets the running game
 * aside and Sortir gives it back.
 */
#include "main/Enigmes.h"

#include "game/Position.h"
#include "main/AccueilNim.h"
#include "main/ModeLecons.h"
#include "platform/app/Application.h"
#include "platform/app/Dialogs.h"
#include "platform/io/Format.h"
#include "platform/io/IniFile.h"
#include "training/MagasinProgres.h"
#include "training/NoterEnigme.h"

#include <QAction>
#include <QMenu>
#include <QRandomGenerator>
#include <cmath>

namespace {
// The puzzles answered last that a new one may not repeat.
constexpr int VuesEvitees = 100;
// The draws among which a series takes the one nearest its step.
constexpr int TiragesSerie = 20;

// The text stays empty here because MettreAJourMenu writes it, again after each change of
// language; the object name does not depend on the language.
QAction* Item(QMenu& menu, const char* nom) {
    QAction* item = menu.addAction(QString());
    item->setObjectName(QLatin1String(nom));
    return item;
}

// The puzzle of a position under review: its one winning move, or none when it has
// another count of winning moves (a record edited by hand).
std::optional<TEnigme> EnigmeDe(const TPosition& p) {
    // Validity comes first, so that the winning moves are only computed on counts that form a real
    // position.
    if (!PositionValide(p.NbLignes, p.Comptes))
        return std::nullopt;
    const std::vector<TCoupChoisi> gagnants = CoupsGagnants(p.Comptes, p.NbLignes, p.Misere);
    if (gagnants.size() != 1)
        return std::nullopt;
    // The rating is worked out again from the position, so a review needs nothing but the stored
    // position.
    return TEnigme{p, gagnants.front(), CoteEnigme(TraitsEnigme(p.Comptes, p.NbLignes, p.Misere))};
}
} // namespace

TEnigmes::TEnigmes(TAccueil& accueil) : accueil_(accueil) {}

void TEnigmes::CreerMenu(QMenu& menu) {
    menu_ = Item(menu, "M_Enigmes");
    menu_->setCheckable(true);
    serie_ = Item(menu, "M_Serie");
    revoir_ = Item(menu, "M_RevoirErreurs");
    reessayer_ = Item(menu, "M_Reessayer");
    // The check mark shows the mode, which only Basculer changes.
    QObject::connect(menu_, &QAction::triggered, &accueil_, [this] {
        // Qt has already flipped the check when triggered arrives. It is put back first because
        // Basculer may refuse to act, and the item would then show the wrong state.
        menu_->setChecked(actif_);
        platform::guard([this] { Basculer(); });
    });
    // The window is the context object of these connections, as this class is no QObject: they end
    // with the window.
    QObject::connect(serie_, &QAction::triggered, &accueil_,
                     [this] { platform::guard([this] { CommencerSerie(); }); });
    QObject::connect(revoir_, &QAction::triggered, &accueil_,
                     [this] { platform::guard([this] { RevoirErreurs(); }); });
    QObject::connect(reessayer_, &QAction::triggered, &accueil_,
                     [this] { platform::guard([this] { Reessayer(); }); });
    MettreAJourMenu();
}

void TEnigmes::ChargerTextes(const platform::IniFile& langue) {
    textes_.Lire(langue);
    MettreAJourMenu();
}

void TEnigmes::MettreAJourMenu() {
    // Texts may be loaded before the menu exists. They stay in textes_, and CreerMenu ends with
    // this same call to show them.
    if (!menu_)
        return;
    // Qt shows what follows the tab in the menu's shortcut column.
    menu_->setText(textes_.Menu + QStringLiteral("\tF6"));
    menu_->setChecked(actif_);
    serie_->setText(textes_.MenuSerie);
    revoir_->setText(textes_.MenuRevoir);
    reessayer_->setText(textes_.MenuReessayer);
    // The same three conditions as in Reessayer, so this must run again whenever one of them
    // changes.
    reessayer_->setEnabled(actif_ && repondue_ && rateeDerniere_);
}

// Rounds to the nearest whole rating. Noter subtracts rounded values, so the change shown agrees
// with the ratings shown: 1499.6 to 1512.4 reads as 1500 to 1512, a change of 12, where the exact
// 12.8 would read as 13.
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
    // One mode at a time: the lessons give their game back first.
    if (accueil_.Lecons->Actif())
        accueil_.Lecons->Basculer();
    partie_ = accueil_.Jeu->Sauver();
    // Read before the next line closes the view, so that Sortir can restore it.
    enseignementOuvert_ = accueil_.Enseignement && accueil_.Enseignement->isVisible();
    accueil_.OuvrirEnseignement(false, false);
    actif_ = true;
    sorte_ = sorte;
    reessai_ = false;
    pose_ = false;
    // One random start for each entry into the mode; every draw then uses graine_++, so successive
    // draws get different seeds.
    graine_ = QRandomGenerator::global()->generate64();
    // The puzzles are drawn under the game's rule; the misère item gives Nim's ending.
    regle_ = accueil_.Jeu->Regle();
    if (regle_.Famille == TFamille::Nim)
        regle_.Misere = accueil_.M_Misere->isChecked();
    // The perfect player belongs to one rule. It is kept while the rule is the same and rebuilt
    // otherwise, which is why regle_ must have its final ending by now.
    if (!parfait_ || parfait_->Regle() != regle_)
        parfait_.emplace(regle_);
    // Both players are the one at the screen while puzzles last.
    accueil_.Jeu->ChangerTypeJoueur(1, tjHumain);
    accueil_.Jeu->ChangerTypeJoueur(2, tjHumain);
    MettreAJourMenu();
    // Comes last because it leads to Preparer, which reads sorte_, regle_, parfait_ and graine_.
    accueil_.NouvellePartie();
}

void TEnigmes::Sortir() {
    // The mode is off before the game is taken up again, so the window no longer finds a puzzle
    // active while it resumes.
    actif_ = false;
    pose_ = false;
    repondue_ = false;
    MettreAJourMenu();
    if (partie_) {
        // A copy is taken so that partie_ can be emptied before the window resumes the game.
        const Partie::Sauvegarde partie = *partie_;
        partie_.reset();
        accueil_.ReprendrePartie(partie);
    }
    accueil_.OuvrirEnseignement(enseignementOuvert_, false);
    accueil_.RendreClavier();
}

void TEnigmes::Lancer(Sorte sorte) {
    // A retry still pending would win over the requested kind in Preparer.
    reessai_ = false;
    // When the mode is already on, Entrer must not run: it would save the puzzle on the board over
    // the game set aside in partie_.
    if (actif_) {
        sorte_ = sorte;
        accueil_.NouvellePartie();
    } else {
        Entrer(sorte);
    }
}

void TEnigmes::CommencerSerie() {
    if (!accueil_.Deroulement->peutExecuter())
        return;
    // Reset only once the window accepts the command, so a refused click leaves a running series
    // as it was.
    longueurSerie_ = 0;
    numeroSerie_ = 0;
    plancher_ = 0;
    serieFinie_ = false;
    Lancer(Sorte::Serie);
}

void TEnigmes::RevoirErreurs() {
    if (!accueil_.Deroulement->peutExecuter())
        return;
    aRevoir_.clear();
    // Filtered now with the test PreparerRevue applies, so that an empty review is announced here
    // and the current mode stays untouched.
    for (const TPosition& p : accueil_.Progression().Donnees().Ratees())
        if (EnigmeDe(p))
            aRevoir_.push_back(p);
    if (aRevoir_.empty()) {
        platform::showMessage(platform::MessageKind::Information, accueil_.TitreInformation,
                              textes_.AucuneErreur);
        return;
    }
    numeroRevue_ = 0;
    revueFinie_ = false;
    Lancer(Sorte::Revue);
}

void TEnigmes::Reessayer() {
    if (!actif_ || !repondue_ || !rateeDerniere_ || !accueil_.Deroulement->peutExecuter())
        return;
    // Preparer consumes this flag: it keeps the current puzzle instead of drawing one.
    reessai_ = true;
    accueil_.NouvellePartie();
}

bool TEnigmes::PreparerRevue() {
    // The missed puzzles in turn, from the oldest: a solved one leaves the review, a
    // missed one comes back after the others.
    while (!aRevoir_.empty()) {
        // Copied, since pop_front destroys the element that front refers to.
        const TPosition p = aRevoir_.front();
        aRevoir_.pop_front();
        if (const std::optional<TEnigme> enigme = EnigmeDe(p)) {
            enigme_ = *enigme;
            ++numeroRevue_;
            return true;
        }
    }
    return false;
}

void TEnigmes::PreparerSerie(int n, const std::vector<TPosition>& vues) {
    // Each step a little harder, from the easiest the model rates; never below the last
    // puzzle: of a few draws, the one nearest the step and not below, else the hardest.
    const bool misere = accueil_.M_Misere->isChecked();
    // numeroSerie_ still counts the puzzles before this one, so the first step aims at
    // CoteSerieDepart unless the floor is higher.
    const double cible = std::max(CoteSerieDepart + PasSerie * numeroSerie_, plancher_);
    // True when a draw should replace the one held. With a floor of 1200 and a target of 1250,
    // draws of 1100, 1180, 1300 and 1240 are each taken in turn: 1180 is the higher of two below
    // the floor, 1300 is the first to reach it, and 1240 is 10 from the target instead of 50.
    const auto mieux = [&](double cote, double choisie) {
        const bool valable = cote >= plancher_;
        return (valable &&
                (choisie < plancher_ || std::fabs(cote - cible) < std::fabs(choisie - cible))) ||
               (!valable && choisie < plancher_ && cote > choisie);
    };
    std::optional<TEnigme> choisie;
    std::optional<TEnigmeVariante> choisieVariante;
    for (int tirage = 0; tirage < TiragesSerie; ++tirage) {
        if (SousVariante()) {
            const TEnigmeVariante v = TirerVariante(n, cible);
            // The first draw is always taken, so one of the two optionals is set after the loop.
            if (!choisieVariante || mieux(v.Cote, choisieVariante->Cote))
                choisieVariante = v;
        } else {
            const TEnigme e = GenererEnigme(n, misere, graine_++, cible, vues);
            if (!choisie || mieux(e.Cote, choisie->Cote))
                choisie = e;
        }
    }
    if (choisieVariante)
        variante_ = *choisieVariante;
    else
        enigme_ = *choisie;
    // The maximum matters when every draw fell below the floor: with a floor of 1240 and a best
    // draw of 1235, the floor stays at 1240.
    plancher_ = std::max(plancher_, CoteCourante());
    ++numeroSerie_;
}

// Picks the next puzzle in order of precedence: a retry, then the review, then a series, then a
// rated puzzle. A review or series that has ended falls back to rated puzzles. The returned row
// count is what the board is built for, so it must match the puzzle Poser will set out.
int TEnigmes::Preparer(int n) {
    pose_ = false;
    repondue_ = false;
    verdict_.clear();
    if (reessai_) {
        reessai_ = false;
        // A second try at a known puzzle does not move the rating, nor does it count in a series.
        classee_ = false;
        return SousVariante() ? variante_.Position.Position.NbLignes : enigme_.Position.NbLignes;
    }
    if (sorte_ == Sorte::Revue) {
        if (!revueFinie_ && PreparerRevue()) {
            classee_ = false;
            return enigme_.Position.NbLignes;
        }
        sorte_ = Sorte::Classee;
    }
    if (sorte_ == Sorte::Serie && serieFinie_)
        sorte_ = Sorte::Classee;
    TProgres& progres = accueil_.Progression().Donnees();
    const std::vector<TPosition> vues = progres.DernieresVues(VuesEvitees);
    classee_ = true;
    if (sorte_ == Sorte::Serie)
        PreparerSerie(n, vues);
    else if (SousVariante())
        variante_ = TirerVariante(n, progres.Classement().Cote);
    else
        enigme_ = GenererEnigme(n, accueil_.M_Misere->isChecked(), graine_++,
                                progres.Classement().Cote, vues);
    // Under a variant the puzzle may have fewer rows than the n asked for, as TirerVariante
    // explains.
    return SousVariante() ? variante_.Position.Position.NbLignes : n;
}

void TEnigmes::Poser() {
    pose_ = true;
    repondue_ = false;
    // The teaching view opens with the answer, and closes for the next puzzle.
    accueil_.OuvrirEnseignement(false, false);
    Partie& jeu = *accueil_.Jeu;
    if (SousVariante()) {
        if (jeu.Regle() != variante_.Position.Regle)
            jeu.ChangerRegle(variante_.Position.Regle);
        jeu.Commencer(variante_.Position.Position.NbLignes, variante_.Position.Position);
    } else {
        // The review's puzzles are Nim's even when the mode was entered under another rule, so the
        // game goes back to Nim first; the ending is compared afterwards, on the rule then in
        // force.
        if (jeu.Regle() != TRegle{} && jeu.Regle().Famille != TFamille::Nim)
            jeu.ChangerRegle(TRegle{});
        if (jeu.Misere() != enigme_.Position.Misere)
            jeu.ChangerRegle(enigme_.Position.Misere);
        jeu.Commencer(enigme_.Position.NbLignes, enigme_.Position.Comptes);
    }
    MettreAJourMenu();
}

// Advances the series or the review after an answer and returns the words for it, empty when there
// is nothing to add. Noter calls it after filing the answer, so the best series it reads already
// includes this one.
QString TEnigmes::SuiteVerdict(bool reussie) {
    const TProgres& progres = accueil_.Progression().Donnees();
    if (sorte_ == Sorte::Serie && classee_) {
        if (reussie)
            ++longueurSerie_;
        else
            serieFinie_ = true;
        return platform::formatOrAsWritten(serieFinie_ ? textes_.SerieFinie : textes_.SerieEnCours,
                                           {longueurSerie_, progres.MeilleureSerie()});
    }
    if (sorte_ == Sorte::Revue && !reessai_) {
        // PreparerRevue took the puzzle off the queue when it set it out, so only a miss has to be
        // put back, behind the others.
        if (!reussie)
            aRevoir_.push_back(enigme_.Position);
        if (aRevoir_.empty()) {
            revueFinie_ = true;
            return textes_.RevueFinie;
        }
    }
    return QString();
}

void TEnigmes::Juger() {
    if (SousVariante()) {
        JugerVariante();
        return;
    }
    Partie& jeu = *accueil_.Jeu;
    const TPosition& p = enigme_.Position;
    // The move played: the row that lost pawns, and how many.
    TCoupChoisi joue;
    // The move is recovered by comparing counts: if row 3 held 5 pawns and now holds 3, joue
    // becomes {3, 2}. This must come before the board is set out again below.
    for (int i = 1; i <= p.NbLignes; ++i)
        if (jeu.Comptes()[i] != p.Comptes[i])
            joue = {i, p.Comptes[i] - jeu.Comptes()[i]};
    const TExplication explication = ExpliquerCoup(p.Comptes, p.NbLignes, p.Misere, joue);
    const bool reussie = explication.Gagnant();
    TReponseEnigme reponse;
    reponse.Position = p;
    reponse.CoteEnigme = enigme_.Cote;
    reponse.Reussie = reussie;
    verdict_ = TexteVerdict(textes_, enigme_, explication) + QLatin1Char(' ') + Noter(reponse);
    // Follows Noter, which has just set the flags that enable the retry item.
    MettreAJourMenu();
    // Solved: the puzzle's position again, which the teaching view explains. Missed: the
    // position the move left, the opponent's winning reply marked on it. The board
    // announces the verdict with it; the line under the board shows it.
    jeu.Commencer(p.NbLignes, reussie ? p.Comptes : explication.Apres);
    if (explication.Reponse)
        for (int i = 1, pris = 0;
             pris < explication.Reponse->Nombre && i <= 2 * explication.Reponse->Ligne - 1; ++i)
            if (jeu.Etat(explication.Reponse->Ligne, i) == eaLibre) {
                // The reply only gives a row and a count, so the first free places from the left
                // are marked. Row r has 2r - 1 places, 7 for row 4.
                jeu.Selectionner(explication.Reponse->Ligne, i);
                ++pris;
            }
    accueil_.OuvrirEnseignement(true, false);
    accueil_.RendreClavier();
}

QString TEnigmes::Noter(TReponseEnigme reponse) {
    reponse.Date = MagasinProgres::Maintenant();
    reponse.Classee = classee_;
    // The rating moves from the record as the file holds it, other windows' answers included;
    // the change shown is the one this answer made.
    int avant = Cote(accueil_.Progression().Donnees().Classement().Cote);
    // The change is made inside the callback, on the record handed to it, and avant is read again
    // there before the rating moves.
    accueil_.Progression().Noter([&](TProgres& progres) {
        avant = Cote(progres.Classement().Cote);
        NoterEnigme(progres, reponse);
        // SuiteVerdict has not counted this success yet, hence the + 1: on the third puzzle
        // solved, longueurSerie_ is still 2 and 3 is filed.
        if (sorte_ == Sorte::Serie && classee_ && reponse.Reussie)
            progres.NoterSerie(longueurSerie_ + 1);
    });
    const TProgres& progres = accueil_.Progression().Donnees();
    const QString suite = SuiteVerdict(reponse.Reussie);
    repondue_ = true;
    rateeDerniere_ = !reponse.Reussie;
    const int apres = Cote(progres.Classement().Cote);
    QString texte = classee_
                        ? textes_.Classement.arg(apres).arg(platform::formatChange(apres - avant))
                        : textes_.NonClassee;
    if (!suite.isEmpty())
        texte += QLatin1Char(' ') + suite;
    return texte;
}

bool TEnigmes::SousVariante() const {
    return regle_.Famille != TFamille::Nim && sorte_ != Sorte::Revue;
}

double TEnigmes::CoteCourante() const {
    return SousVariante() ? variante_.Cote : enigme_.Cote;
}

TEnigmeVariante TEnigmes::TirerVariante(int n, double cote) {
    // At most the last VuesEvitees puzzles: 100 of 130, or all of 30. The minimum keeps the
    // iterator from going before the beginning.
    std::vector<TPositionRegle> vues(
        vuesVariantes_.end() - std::min<std::ptrdiff_t>(VuesEvitees, vuesVariantes_.size()),
        vuesVariantes_.end());
    // A misère search that would pass its bound on n rows is not offered there: fewer rows.
    for (int lignes = n; lignes >= NbLignesMin; --lignes)
        if (std::optional<TEnigmeVariante> e =
                GenererEnigmeVariante(*parfait_, lignes, graine_++, cote, vues))
            return *e;
    // When no row count gives a puzzle, the one held before is returned unchanged.
    return variante_;
}

void TEnigmes::JugerVariante() {
    Partie& jeu = *accueil_.Jeu;
    const TPositionVariante& p = variante_.Position.Position;
    const TPositionVariante apres = jeu.PositionVariante();
    // The move solves the puzzle when it leaves the opponent a position the perfect player rates
    // as lost.
    const bool reussie = parfait_->Perdante(apres) == true;
    std::optional<TCoupVariante> reponse;
    // A reply is only sought after a miss, and only if the move did not end the game.
    if (!reussie && !PartieFinie(regle_, apres))
        reponse = parfait_->Coup(apres);
    vuesVariantes_.push_back(variante_.Position);
    TReponseEnigme r;
    // The answer carries both the plain row counts and the variant's own code.
    r.Position = TPosition{p.NbLignes, ComptesVariante(p), regle_.Misere};
    r.Variante = CodeVariante(variante_.Position);
    r.CoteEnigme = variante_.Cote;
    r.Reussie = reussie;
    verdict_ =
        TexteVerdictVariante(textes_, variante_, reussie, reponse) + QLatin1Char(' ') + Noter(r);
    MettreAJourMenu();
    // As under Nim: the puzzle again when solved, else what the move left with the reply
    // marked.
    jeu.Commencer(p.NbLignes, reussie ? p : apres);
    if (reponse)
        for (const TPrise& prise : reponse->Prises)
            for (int k = 0, place = prise.Place == 0 ? 1 : prise.Place;
                 k < prise.Nombre && place <= PlacesLigne(prise.Ligne); ++place)
                if (jeu.Etat(prise.Ligne, place) == eaLibre) {
                    // Only free places count towards the number taken. For two pawns from place 3
                    // with place 4 already empty, places 3 and 5 are marked. A Place of 0 starts
                    // the search at place 1.
                    jeu.Selectionner(prise.Ligne, place);
                    ++k;
                }
    accueil_.OuvrirEnseignement(true, false);
    accueil_.RendreClavier();
}

QString TEnigmes::Titre() const {
    const int classement = Cote(accueil_.Progression().Donnees().Classement().Cote);
    const int cote = Cote(CoteCourante());
    switch (sorte_) {
    case Sorte::Serie:
        return platform::formatOrAsWritten(textes_.TitreSerie, {numeroSerie_, cote, classement});
    case Sorte::Revue:
        return platform::formatOrAsWritten(textes_.TitreRevue, {cote, classement});
    case Sorte::Classee:
        break;
    }
    return platform::formatOrAsWritten(textes_.Titre, {cote, classement});
}

QString TEnigmes::TexteAccessible() const {
    QString numero;
    // A retry has classee_ false, so it shows no series number.
    if (sorte_ == Sorte::Serie && classee_)
        numero = textes_.NumeroSerie.arg(numeroSerie_) + QLatin1Char(' ');
    else if (sorte_ == Sorte::Revue && !classee_)
        numero =
            textes_.NumeroRevue.arg(numeroRevue_)
                .arg(numeroRevue_ + int(aRevoir_.size()) - (repondue_ && rateeDerniere_ ? 1 : 0)) +
            QLatin1Char(' ');
    if (repondue_)
        return numero + verdict_;
    return numero +
           platform::formatOrAsWritten(
               textes_.AccEnigme,
               {Cote(CoteCourante()), Cote(accueil_.Progression().Donnees().Classement().Cote)});
}

QString TEnigmes::Conseil() const {
    return repondue_ ? verdict_ : textes_.PasDeConseil;
}
