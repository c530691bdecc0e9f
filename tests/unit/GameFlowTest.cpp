// The game flow's phase without a window: what each phase lets run, what a new game asked
// for does in each, the deferred start from the event loop, and a closed window.
#include "main/DeroulementPartie.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

using Phase = DeroulementPartie::Phase;

// Puts a fresh flow in a phase, as the main window reaches it.
void entrer(DeroulementPartie& flux, Phase phase) {
    if (phase == Phase::Fermee)
        flux.fermer();
    else if (phase != Phase::Libre)
        flux.commencer(phase);
}

TEST(GameFlow, CommandsRunOnlyWhileIdle) {
    const struct {
        Phase phase;
        bool permis;
    } cas[] = {{Phase::Libre, true},
               {Phase::OrdinateurJoue, false},
               {Phase::NouvellePartie, false},
               {Phase::Fermee, false}};
    for (const auto& c : cas) {
        DeroulementPartie flux(nullptr);
        entrer(flux, c.phase);
        EXPECT_EQ(flux.peutExecuter(), c.permis) << int(c.phase);
    }
}

TEST(GameFlow, TransitionsOfANewGameAskedFor) {
    const struct {
        Phase depart;
        bool maintenant;     // demanderNouvellePartie's answer
        bool demandee;       // the request recorded
        Phase apresTerminer; // once the phase begun ends
        int departsDifferes; // new games the event loop starts then
    } cas[] = {
        {Phase::Libre, true, false, Phase::Libre, 0},
        {Phase::OrdinateurJoue, false, true, Phase::Libre, 1},
        {Phase::NouvellePartie, false, true, Phase::Libre, 1},
        {Phase::Fermee, false, false, Phase::Fermee, 0},
    };
    for (const auto& c : cas) {
        int departs = 0;
        DeroulementPartie flux([&] { ++departs; });
        entrer(flux, c.depart);
        EXPECT_EQ(flux.demanderNouvellePartie(), c.maintenant) << int(c.depart);
        EXPECT_EQ(flux.nouvellePartieDemandee(), c.demandee) << int(c.depart);
        EXPECT_EQ(flux.phase(), c.depart);
        // Never from inside the busy phase, even when the event loop turns there.
        QCoreApplication::processEvents();
        EXPECT_EQ(departs, 0) << int(c.depart);
        flux.terminer(c.depart);
        EXPECT_EQ(flux.phase(), c.apresTerminer) << int(c.depart);
        QCoreApplication::processEvents();
        EXPECT_EQ(departs, c.departsDifferes) << int(c.depart);
    }
}

TEST(GameFlow, DeferredStartRunsOnceAndOnlyWhileStillAskedFor) {
    int departs = 0;
    DeroulementPartie* flux = nullptr;
    DeroulementPartie deroulement([&] {
        ++departs;
        // The start asks for its game, as the main window's new game does.
        EXPECT_TRUE(flux->demanderNouvellePartie());
    });
    flux = &deroulement;
    deroulement.commencer(Phase::OrdinateurJoue);
    EXPECT_FALSE(deroulement.demanderNouvellePartie());
    EXPECT_FALSE(deroulement.demanderNouvellePartie()); // twice: still one game
    deroulement.terminer(Phase::OrdinateurJoue);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(departs, 1);
    EXPECT_FALSE(deroulement.nouvellePartieDemandee());

    // A game started by hand before the event loop turns takes the request.
    deroulement.commencer(Phase::NouvellePartie);
    EXPECT_FALSE(deroulement.demanderNouvellePartie());
    deroulement.terminer(Phase::NouvellePartie);
    EXPECT_TRUE(deroulement.demanderNouvellePartie());
    QCoreApplication::processEvents();
    EXPECT_EQ(departs, 1);
}

TEST(GameFlow, ClosingDuringABusyPhaseDropsTheRequestAndStaysClosed) {
    for (Phase occupee : {Phase::OrdinateurJoue, Phase::NouvellePartie}) {
        int departs = 0;
        DeroulementPartie flux([&] { ++departs; });
        flux.commencer(occupee);
        EXPECT_FALSE(flux.demanderNouvellePartie());
        flux.fermer();
        EXPECT_FALSE(flux.nouvellePartieDemandee());
        EXPECT_FALSE(flux.departDiffereActif());
        flux.terminer(occupee); // the busy scope unwinds
        EXPECT_EQ(flux.phase(), Phase::Fermee);
        flux.commencer(Phase::OrdinateurJoue);
        EXPECT_EQ(flux.phase(), Phase::Fermee);
        QCoreApplication::processEvents();
        EXPECT_EQ(departs, 0);
    }
}

} // namespace
