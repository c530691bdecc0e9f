/*
 * Lets one activity at a time hold the game flow and turns new games asked for meanwhile into one
 * later start. A request is recorded, the zero-delay timer is armed again when the phase ends, and
 * the start function runs only if the flow is then idle.
 */
#include "main/DeroulementPartie.h"

#include <QTimer>
#include <utility>

DeroulementPartie::DeroulementPartie(std::function<void()> demarrer, QObject* parent)
    : QObject(parent), demarrer_(std::move(demarrer)), depart_(new QTimer(this)) {
    depart_->setSingleShot(true);
    depart_->setInterval(0);
    connect(depart_, &QTimer::timeout, this, [this] { demarrerDiffere(); });
}

bool DeroulementPartie::departDiffereActif() const {
    return depart_->isActive();
}

bool DeroulementPartie::demanderNouvellePartie() {
    switch (phase_) {
    case Phase::Libre:
        nouvellePartieDemandee_ = false;
        return true;
    case Phase::OrdinateurJoue:
    case Phase::NouvellePartie:
        nouvellePartieDemandee_ = true;
        depart_->start();
        return false;
    case Phase::Fermee:
        break;
    }
    return false;
}

void DeroulementPartie::commencer(Phase phase) {
    if (phase_ == Phase::Libre)
        phase_ = phase;
}

void DeroulementPartie::terminer(Phase phase) {
    // A new game begun inside a computer's move did not change the phase, so its terminer must not
    // end that move.
    if (phase_ != phase || phase_ == Phase::Fermee)
        return;
    phase_ = Phase::Libre;
    // The timer may have fired while busy: the request waits for the event loop again.
    if (nouvellePartieDemandee_)
        depart_->start();
}

void DeroulementPartie::fermer() {
    phase_ = Phase::Fermee;
    nouvellePartieDemandee_ = false;
    depart_->stop();
}

void DeroulementPartie::demarrerDiffere() {
    // The request is not cleared here: demanderNouvellePartie clears it when called while idle.
    if (nouvellePartieDemandee_ && phase_ == Phase::Libre && demarrer_)
        demarrer_();
}
