/*
 * Plays any family's rule on rows held as bit masks, where bit 0 is the leftmost place. Octal
 * rules see each run of adjacent pawns as a heap, while the other families only use a row's count,
 * and OptionsTas supplies the moves of a heap to listing, octal checking and the end test alike.
 * Appliquer checks nothing itself, so a move should pass CoupLegal or come from CoupsLegaux first.
 */
#include "game/Variante.h"

#include "game/Tas.h"

#include <algorithm>
#include <tuple>

namespace {

int Compte(std::uint32_t places) {
    return __builtin_popcount(places);
}

// The places before the first pawn, and the pawns of the run that then begins.
int Vides(std::uint32_t places) {
    // Counting trailing zeros is undefined for 0, so an empty word is answered apart; Pleines does
    // the same for a full one.
    return places == 0 ? 32 : __builtin_ctz(places);
}
int Pleines(std::uint32_t places) {
    return ~places == 0 ? 32 : __builtin_ctz(~places);
}

// The places a taking of Nombre pawns from Place on covers.
std::uint32_t Masque(int place, int nombre) {
    // Place 3 and nombre 2 give binary 11 shifted by 2, that is 1100. The shifts are defined only
    // for a place from 1 and a nombre below 32.
    return ((std::uint32_t(1) << nombre) - 1) << (place - 1);
}

// An octal taking: its pawns all in one run, and what it leaves of that run allowed.
bool PriseOctaleLegale(const TRegle& regle, std::uint32_t places, const TPrise& p) {
    // The bounds come first because Masque would otherwise shift by a negative or too large
    // amount.
    if (p.Place < 1 || p.Place + p.Nombre - 1 > 32 ||
        (places & Masque(p.Place, p.Nombre)) != Masque(p.Place, p.Nombre))
        return false;
    int gauche = 0;
    for (int q = p.Place - 1; q >= 1 && (places >> (q - 1) & 1); --q)
        ++gauche;
    int droite = 0;
    for (int q = p.Place + p.Nombre; q <= 32 && (places >> (q - 1) & 1); ++q)
        ++droite;
    // The taking is legal when the rule lists this exact split for the whole run. In a run on
    // places 2 to 6, taking 3 and 4 leaves 1 on the left and 2 on the right, so it is looked up as
    // 2, 1, 2 among the options of a heap of 5.
    const TOptionTas voulue{p.Nombre, gauche, droite};
    for (const TOptionTas& o : OptionsTas(regle, gauche + p.Nombre + droite))
        if (o == voulue)
            return true;
    return false;
}

// Walks the rows recursively, first leaving the row alone, then trying each count on it. The one
// coup is shared by all the calls, so every push is undone before the next count; a finished move
// is copied into coups once the rows run out, and the empty one is dropped.
void CoupsMoore(const TRegle& regle, const TPositionVariante& pos, int ligne, TCoupVariante& coup,
                std::vector<TCoupVariante>& coups) {
    if (ligne > pos.NbLignes) {
        if (!coup.Prises.empty())
            coups.push_back(coup);
        return;
    }
    CoupsMoore(regle, pos, ligne + 1, coup, coups);
    // With regle.K takings already made, the remaining rows can only be skipped, which the call
    // above has done.
    if (int(coup.Prises.size()) >= regle.K)
        return;
    for (int n = 1; n <= Compte(pos.Places[std::size_t(ligne)]); ++n) {
        coup.Prises.push_back({ligne, n, 0});
        CoupsMoore(regle, pos, ligne + 1, coup, coups);
        coup.Prises.pop_back();
    }
}

} // namespace

// A move that is the beginning of another comes before it.
bool AvantCoup(const TCoupVariante& a, const TCoupVariante& b) {
    return std::lexicographical_compare(a.Prises.begin(), a.Prises.end(), b.Prises.begin(),
                                        b.Prises.end(), [](const TPrise& x, const TPrise& y) {
                                            return std::tie(x.Ligne, x.Nombre, x.Place) <
                                                   std::tie(y.Ligne, y.Nombre, y.Place);
                                        });
}

TPositionVariante PyramideVariante(int n) {
    TComptes comptes{};
    for (int i = 1; i <= n && i <= NbLignesMax; ++i)
        comptes[std::size_t(i)] = PlacesLigne(i);
    return PositionDeComptes(n, comptes);
}

TPositionVariante PositionDeComptes(int n, const TComptes& comptes) {
    TPositionVariante p;
    p.NbLignes = n;
    // A count of 3 becomes binary 111: the pawns are packed to the left, with no gap. Counts must
    // stay below 32 for the shift.
    for (int i = 1; i <= n && i <= NbLignesMax; ++i)
        p.Places[std::size_t(i)] = (std::uint32_t(1) << comptes[std::size_t(i)]) - 1;
    return p;
}

TComptes ComptesVariante(const TPositionVariante& position) {
    TComptes c{};
    for (int i = 1; i <= position.NbLignes; ++i)
        c[std::size_t(i)] = Compte(position.Places[std::size_t(i)]);
    return c;
}

std::vector<int> TasLigne(std::uint32_t places) {
    std::vector<int> tas;
    while (places != 0) {
        places >>= Vides(places);
        const int n = Pleines(places);
        tas.push_back(n);
        // A shift by the full width of the word is undefined, so a run of 32 ends the loop
        // directly.
        places = n >= 32 ? 0 : places >> n;
    }
    return tas;
}

// Cuts the row exactly as TasLigne does, so that entry t of both lists describes the same run;
// CoupsLegaux relies on this.
std::vector<int> DebutsTas(std::uint32_t places) {
    std::vector<int> debuts;
    int decalage = 0;
    while (places != 0) {
        const int vides = Vides(places);
        places >>= vides;
        // decalage counts the places already shifted out. For binary 110111 the first run starts
        // at 1 and shifts out 3 places; the next has one gap before it and starts at 3 + 1 + 1 =
        // 5.
        debuts.push_back(decalage + vides + 1);
        const int n = Pleines(places);
        decalage += vides + n;
        places = n >= 32 ? 0 : places >> n;
    }
    return debuts;
}

std::vector<int> TasPosition(const TRegle& regle, const TPositionVariante& position) {
    std::vector<int> tas;
    for (int i = 1; i <= position.NbLignes; ++i) {
        const std::uint32_t places = position.Places[std::size_t(i)];
        if (regle.Famille == TFamille::Octal) {
            for (int n : TasLigne(places))
                tas.push_back(n);
        } else if (places != 0) {
            tas.push_back(Compte(places));
        }
    }
    return tas;
}

bool CoupLegal(const TRegle& regle, const TPositionVariante& position, const TCoupVariante& coup) {
    const int max = regle.Famille == TFamille::Moore ? regle.K : 1;
    if (coup.Prises.empty() || int(coup.Prises.size()) > max)
        return false;
    // Rows must strictly ascend from 1, which also rules out two takings from the same row, each
    // checked against the same untouched position.
    int precedente = 0;
    for (const TPrise& p : coup.Prises) {
        // Every taking fits its row, which keeps the places' masks within their word.
        if (p.Ligne <= precedente || p.Ligne > position.NbLignes || p.Nombre < 1 ||
            p.Nombre > PlacesLigne(p.Ligne) || p.Place < 0 || p.Place > PlacesLigne(p.Ligne))
            return false;
        precedente = p.Ligne;
        const std::uint32_t places = position.Places[std::size_t(p.Ligne)];
        if (regle.Famille == TFamille::Octal) {
            if (!PriseOctaleLegale(regle, places, p))
                return false;
            continue;
        }
        // Outside octal rules only the count matters, so a move that names a place is refused even
        // if its pawns are there.
        if (p.Place != 0 || p.Nombre > Compte(places))
            return false;
        if (regle.Famille == TFamille::Soustraction &&
            std::find(regle.Ensemble.begin(), regle.Ensemble.end(), p.Nombre) ==
                regle.Ensemble.end())
            return false;
    }
    return true;
}

TPositionVariante Appliquer(const TPositionVariante& position, const TCoupVariante& coup) {
    TPositionVariante apres = position;
    for (const TPrise& p : coup.Prises) {
        std::uint32_t& places = apres.Places[std::size_t(p.Ligne)];
        if (p.Place > 0) {
            places &= ~Masque(p.Place, p.Nombre);
            continue;
        }
        // Each pass clears the lowest set bit, the leftmost pawn, skipping gaps: 110100 becomes
        // 110000. An empty row stops it early.
        for (int n = 0; n < p.Nombre && places != 0; ++n)
            places &= places - 1;
    }
    return apres;
}

std::vector<TCoupVariante> CoupsLegaux(const TRegle& regle, const TPositionVariante& position) {
    std::vector<TCoupVariante> coups;
    if (regle.Famille == TFamille::Moore) {
        TCoupVariante coup;
        CoupsMoore(regle, position, 1, coup, coups);
        return coups;
    }
    for (int i = 1; i <= position.NbLignes; ++i) {
        const std::uint32_t places = position.Places[std::size_t(i)];
        if (regle.Famille != TFamille::Octal) {
            for (const TOptionTas& o : OptionsTas(regle, Compte(places)))
                coups.push_back({{{i, o.Prises, 0}}});
            continue;
        }
        const std::vector<int> tas = TasLigne(places);
        const std::vector<int> debuts = DebutsTas(places);
        // The first place taken lies just after the pawns left on the left: in a run starting at
        // place 5, leaving 1 there means taking from place 6.
        for (std::size_t t = 0; t < tas.size(); ++t)
            for (const TOptionTas& o : OptionsTas(regle, tas[t]))
                coups.push_back({{{i, o.Prises, debuts[t] + o.Gauche}}});
    }
    return coups;
}

// Pawns may remain when the game ends: under a subtraction set of 2 and 3, a row of one pawn
// offers no move.
bool PartieFinie(const TRegle& regle, const TPositionVariante& position) {
    for (int n : TasPosition(regle, position))
        if (!OptionsTas(regle, n).empty())
            return false;
    return true;
}
