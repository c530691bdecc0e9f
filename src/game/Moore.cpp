/*
 * Plays Nim where one move may take pawns from up to k rows, row i being counted at index i.
 * MoorePerdante judges a position by the 1s in its binary columns, with another test for the
 * misère end. MooreCoup builds one move from that judgement, and MooreCoupsGagnants gathers them
 * all through Enumeration and CoupsFinMisere. The builders work out the counts to reach, and
 * CoupVers turns the difference into a move.
 */
#include "game/Moore.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

namespace {

constexpr int Bits = 5; // a row holds at most 17 pawns

// An empty board passes, its columns all holding no 1. With k = 2, rows 1, 2, 3 fail: the two
// lowest columns hold two 1s each, which is not a multiple of 3.
bool ColonnesNulles(const TComptes& comptes, int n, int k) {
    for (int b = 0; b < Bits; ++b) {
        int uns = 0;
        for (int i = 1; i <= n; ++i)
            uns += comptes[std::size_t(i)] >> b & 1;
        if (uns % (k + 1) != 0)
            return false;
    }
    return true;
}

bool QueDesUns(const TComptes& comptes, int n) {
    for (int i = 1; i <= n; ++i)
        if (comptes[std::size_t(i)] > 1)
            return false;
    return true;
}

// No row may be higher in apres than in avant, since the difference is written as the number of
// pawns taken. Equal positions give a move without any Prises.
TCoupVariante CoupVers(const TComptes& avant, const TComptes& apres, int n) {
    TCoupVariante coup;
    for (int i = 1; i <= n; ++i)
        if (apres[std::size_t(i)] != avant[std::size_t(i)])
            coup.Prises.push_back({i, avant[std::size_t(i)] - apres[std::size_t(i)], 0});
    return coup;
}

// Moore's construction: from the highest column, r = the column's 1s modulo k + 1 among
// the rows not yet changed; with c rows changed (free below), either r more rows drop
// that bit (r + c <= k) or k + 1 - r changed rows take it.
TComptes MooreNormal(TComptes c, int n, int k) {
    std::vector<bool> change(std::size_t(n) + 1, false);
    int changees = 0;
    for (int b = Bits - 1; b >= 0; --b) {
        int uns = 0;
        for (int i = 1; i <= n; ++i)
            if (!change[std::size_t(i)])
                uns += c[std::size_t(i)] >> b & 1;
        // With k = 2 and rows 1, 2, 3, the column of 2s has r = 2, so rows 2 and 3 drop to 0. In
        // the column of 1s, row 1 alone gives r = 1, and 1 + 2 exceeds k, so rows 2 and 3 take a 1
        // each. The result is 1, 1, 1: three 1s, a multiple of 3.
        const int r = uns % (k + 1);
        if (r + changees <= k) {
            for (int i = 1, pris = 0; i <= n && pris < r; ++i)
                if (!change[std::size_t(i)] && (c[std::size_t(i)] >> b & 1)) {
                    c[std::size_t(i)] &= ~(1 << b);
                    // The lower bits are cleared too, so that later columns can set them as they
                    // need. The row has lost its bit b, so it stays below its old count whatever
                    // they set.
                    c[std::size_t(i)] &= ~((1 << b) - 1);
                    change[std::size_t(i)] = true;
                    ++pris, ++changees;
                }
            continue;
        }
        // There are enough changed rows for this: r + changees > k means changees is at least k +
        // 1 - r.
        for (int i = 1, mis = 0; i <= n && mis < k + 1 - r; ++i)
            if (change[std::size_t(i)] && !(c[std::size_t(i)] >> b & 1)) {
                c[std::size_t(i)] |= 1 << b;
                ++mis;
            }
    }
    return c;
}

// The misère end: every row left at 0 or 1, as many 1s as 1 more than a multiple of k + 1.
std::optional<TComptes> MooreFinMisere(const TComptes& c, int n, int k) {
    std::vector<int> grandes, uns;
    for (int i = 1; i <= n; ++i) {
        if (c[std::size_t(i)] > 1)
            grandes.push_back(i);
        else if (c[std::size_t(i)] == 1)
            uns.push_back(i);
    }
    // Each row above 1 has to change in this ending, so more than k of them rule it out.
    if (int(grandes.size()) > k)
        return std::nullopt;
    // gardes is how many of the big rows stay at 1, the others going to 0; otes is how many rows
    // of one pawn are emptied. With k = 2 and rows 1, 1, 4, gardes = 0 and otes = 1 leave a single
    // pawn, in row 2.
    for (int gardes = 0; gardes <= int(grandes.size()); ++gardes)
        for (int otes = 0; otes <= int(uns.size()) && otes + int(grandes.size()) <= k; ++otes) {
            // This choice would change no row, and a move has to take something.
            if (grandes.empty() && otes == 0)
                continue;
            if ((gardes + int(uns.size()) - otes) % (k + 1) != 1)
                continue;
            TComptes apres = c;
            for (std::size_t j = 0; j < grandes.size(); ++j)
                apres[std::size_t(grandes[j])] = int(j) < gardes ? 1 : 0;
            for (int j = 0; j < otes; ++j)
                apres[std::size_t(uns[std::size_t(j)])] = 0;
            return apres;
        }
    return std::nullopt;
}

// Tries the counts to reach row by row. colonnes carries each column's 1s so far, modulo k + 1,
// while apres is shared by the whole recursion and overwritten at each level. comptes is a
// reference and must outlive the search.
struct Enumeration {
    const TComptes& comptes;
    int n;
    int k;
    bool misere;
    TComptes apres{};
    std::vector<TCoupVariante> coups;

    // Rows 1 to n - 1 take every value; the last row's value is the one that makes every
    // column a multiple of k + 1, if any.
    void Ligne(int i, int changees, const std::array<int, Bits>& colonnes) {
        if (i == n) {
            Derniere(changees, colonnes);
            return;
        }
        const int c = comptes[std::size_t(i)];
        // The row's own count comes first, being the one value that costs no change. Once a change
        // goes over k, every lower value would too, hence the break.
        for (int v = c; v >= 0; --v) {
            const int cout = v == c ? 0 : 1;
            if (changees + cout > k)
                break;
            std::array<int, Bits> suite = colonnes;
            for (int b = 0; b < Bits; ++b)
                suite[std::size_t(b)] = (suite[std::size_t(b)] + (v >> b & 1)) % (k + 1);
            apres[std::size_t(i)] = v;
            Ligne(i + 1, changees + cout, suite);
        }
    }

    void Derniere(int changees, const std::array<int, Bits>& colonnes) {
        int v = 0;
        for (int b = 0; b < Bits; ++b) {
            // What the column lacks: 0 when it is already a multiple of k + 1, 1 when it stands at
            // k. More than 1 cannot come from a single row.
            const int bit = (k + 1 - colonnes[std::size_t(b)]) % (k + 1);
            if (bit > 1)
                return;
            v |= bit << b;
        }
        const int c = comptes[std::size_t(n)];
        if (v > c || changees + (v != c) > k || (changees == 0 && v == c))
            return;
        apres[std::size_t(n)] = v;
        // Under misère such an end follows the other count of 1s; CoupsFinMisere adds the right
        // ones, so the two lists share no move.
        if (misere && QueDesUns(apres, n))
            return;
        coups.push_back(CoupVers(comptes, apres, n));
    }
};

// Every move that leaves each row at 0 or 1 and as many 1s as 1 more than a multiple of
// k + 1: each row holding pawns ends at 0 or at 1.
void CoupsFinMisere(const TComptes& comptes, int n, int k, std::vector<TCoupVariante>& coups) {
    std::vector<int> lignes;
    for (int i = 1; i <= n; ++i)
        if (comptes[std::size_t(i)] > 0)
            lignes.push_back(i);
    const int m = int(lignes.size());
    // Bit j of uns is what the j-th row holding pawns keeps. With k = 1 and rows 1, 2, mask 01
    // empties row 2 and is a move; mask 10 changes both rows and is refused.
    for (int uns = 0; uns < (1 << m); ++uns) {
        TComptes apres = comptes;
        int changees = 0;
        for (int j = 0; j < m; ++j) {
            const std::size_t i = std::size_t(lignes[std::size_t(j)]);
            apres[i] = uns >> j & 1;
            changees += apres[i] != comptes[i];
        }
        if (changees >= 1 && changees <= k && __builtin_popcount(unsigned(uns)) % (k + 1) == 1)
            coups.push_back(CoupVers(comptes, apres, n));
    }
}

} // namespace

// An empty board is lost under the normal rule, 0 being a multiple of k + 1, but not under misère,
// where the number of 1s would have to be 1 more.
bool MoorePerdante(const TComptes& comptes, int n, int k, bool misere) {
    if (misere && QueDesUns(comptes, n)) {
        int uns = 0;
        for (int i = 1; i <= n; ++i)
            uns += comptes[std::size_t(i)];
        return uns % (k + 1) == 1;
    }
    return ColonnesNulles(comptes, n, k);
}

std::optional<TCoupVariante> MooreCoup(const TComptes& comptes, int n, int k, bool misere) {
    const auto plus = std::max_element(comptes.begin() + 1, comptes.begin() + n + 1);
    if (*plus == 0)
        return std::nullopt;
    if (!MoorePerdante(comptes, n, k, misere)) {
        const TComptes normal = MooreNormal(comptes, n, k);
        // Under misère, a normal move that leaves just rows of 0 or 1 aims at the wrong number of
        // 1s, so the misère end is sought from the starting counts instead.
        if (!misere || !QueDesUns(normal, n))
            return CoupVers(comptes, normal, n);
        if (const std::optional<TComptes> fin = MooreFinMisere(comptes, n, k))
            return CoupVers(comptes, *fin, n);
    }
    return TCoupVariante{{{int(plus - comptes.begin()), 1, 0}}};
}

std::vector<TCoupVariante> MooreCoupsGagnants(const TComptes& comptes, int n, int k, bool misere) {
    Enumeration e{comptes, n, k, misere, {}, {}};
    e.Ligne(1, 0, {});
    if (misere)
        CoupsFinMisere(comptes, n, k, e.coups);
    std::sort(e.coups.begin(), e.coups.end(), AvantCoup);
    return e.coups;
}
