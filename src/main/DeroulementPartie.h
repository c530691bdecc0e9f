// The phase of the game flow and the new game asked for while it was busy: one value that
// every command of the main window asks before it runs, and the deferred start.
//
// The pauses of a computer's move handle waiting events, so commands can arrive nested
// inside a move or inside a new game's own pumping. A new game asked for then never runs
// nested: it is recorded, and started from the event loop once the phase is idle again,
// so the call stack stays bounded. The moves (validation, undo, redo, a computer's move)
// run only while idle. A closed window starts nothing.
#pragma once

#include <QObject>
#include <functional>

class QTimer;

class DeroulementPartie : public QObject {
public:
    enum class Phase { Libre, OrdinateurJoue, NouvellePartie, Fermee };

    // demarrer starts a new game; the deferred start calls it from the event loop.
    explicit DeroulementPartie(std::function<void()> demarrer, QObject* parent = nullptr);

    Phase phase() const { return phase_; }
    bool nouvellePartieDemandee() const { return nouvellePartieDemandee_; }
    bool departDiffereActif() const;

    // May a command run now? Every command (a validation, undo, redo, a computer's move)
    // runs only while idle; a new game asks demanderNouvellePartie, which defers it.
    bool peutExecuter() const { return phase_ == Phase::Libre; }
    // A new game is asked for: true when it may start now (the request is then taken),
    // false when it is deferred (busy) or refused (closed).
    bool demanderNouvellePartie();
    // A computer's move or a new game begins; it ends through terminer, whatever leaves
    // its scope. A closed window stays closed.
    void commencer(Phase phase);
    void terminer(Phase phase);
    void fermer();

private:
    void demarrerDiffere();

    Phase phase_ = Phase::Libre;
    bool nouvellePartieDemandee_ = false;
    std::function<void()> demarrer_;
    QTimer* depart_ = nullptr;
};
