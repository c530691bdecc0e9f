// One heap of a heap game (Nim, a subtraction set, an octal game): the moves from a heap of
// n pawns and what each leaves, the mex, and the heap's Grundy value from those of what its
// moves leave. The values a position is worth are the nim-sum of its heaps'.
#pragma once

#include "game/Regle.h"

#include <optional>
#include <vector>

// A move from a heap: Prises pawns taken, leaving a heap of Gauche pawns on the left of
// them and one of Droite on the right (0 for none). Nim and subtraction sets leave one heap,
// on the left.
struct TOptionTas {
    int Prises = 0;
    int Gauche = 0;
    int Droite = 0;
    bool operator==(const TOptionTas& autre) const {
        return Prises == autre.Prises && Gauche == autre.Gauche && Droite == autre.Droite;
    }
};

// Every move from a heap of n pawns under a heap game's rule, by the count taken then the
// left heap, each split once in each order (what a board with places needs); an empty list
// for a heap that cannot be played.
std::vector<TOptionTas> OptionsTas(const TRegle& regle, int n);

// The smallest value from 0 missing from valeurs.
int Mex(const std::vector<int>& valeurs);

// The Grundy values of one heap under a heap game's normal rule, computed once each, up to
// the largest heap asked.
class TTableGrundy {
public:
    explicit TTableGrundy(TRegle regle);

    // The value of a heap of n pawns (n from 0).
    int Valeur(int n);
    // The values of heaps of 0 to n pawns.
    const std::vector<int>& Valeurs(int n);
    const TRegle& Regle() const { return regle_; }

private:
    int Calculer(int n);

    TRegle regle_;
    std::vector<int> valeurs_;
    std::vector<int> vus_; // the mex's marks, by value: the heap that last marked it
};

// A sequence proven periodic: values[n + Periode] == values[n] for every n from Debut.
struct TPeriode {
    int Periode = 0;
    int Debut = 0;
    bool operator==(const TPeriode& autre) const {
        return Periode == autre.Periode && Debut == autre.Debut;
    }
};

// The shortest period of a heap game's values that values (heaps of 0 to values.size() - 1)
// prove, with its earliest start: for an octal game whose last digit is d_t by the
// Guy-Smith test (equal over n0 <= n < 2 n0 + p + t), for a subtraction set whose largest
// number is m by a repeated window of m values. None for Nim, or when the values do not
// reach far enough.
std::optional<TPeriode> PeriodeProuvee(const TRegle& regle, const std::vector<int>& valeurs);
