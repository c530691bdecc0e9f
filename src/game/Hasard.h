// Where a computer player's random choices come from. The program's source reseeds from
// the clock before each choice and handles the waiting events between the draws of a
// search; a test's source gives a fixed sequence.
#pragma once

class THasard {
public:
    virtual ~THasard() = default;
    // Reseeds the generator: done before each random choice.
    virtual void Semer() = 0;
    // A draw x with 0 <= x < k.
    virtual int Tirer(int k) = 0;
    // Handles the waiting events between two draws of a search: false when the move is to
    // stop there.
    virtual bool TraiterEvenements() = 0;
};

// A count of pawns from 1 to restants, drawn after a reseed.
int TirerNombre(THasard& hasard, int restants);
// The count asked for; when it is 0 or less, one drawn as TirerNombre does.
int NombreOuTirage(int nombre, THasard& hasard, int restants);
