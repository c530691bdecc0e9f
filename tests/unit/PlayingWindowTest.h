// The fixture of the tests that play in the main window: a program directory of the
// test's own (settings and progress record), message boxes recorded, and a move played as
// the player would, pawns selected and the play button pressed.
#pragma once

#include "TestSupport.h"
#include "WindowTest.h"
#include "game/Strategie.h"

#include <QToolButton>

inline QString u8(const char* text) {
    return QString::fromUtf8(text);
}

class PlayingWindowTest : public WindowTest {
protected:
    // Takes `nombre` free pawns of a row as the move of the player to move.
    void jouer(int ligne, int nombre) {
        for (int p : PionsAPrendre(window->Jeu->EtatsLigne(ligne), nombre))
            window->Jeu->Selectionner(ligne, p);
        window->B_Jouer->click();
    }

    testing_support::ProgramDir dir{true, true};
    testing_support::Recorder recorder;
};
