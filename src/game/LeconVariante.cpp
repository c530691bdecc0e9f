/*
 * Builds the teaching view of a position for any rule. Nim is handed to CalculerLecon and its
 * result copied into the common fields; the other rules get their verdict from the perfect player,
 * then Moore's game is shown by row counts and heap games by Grundy values. For these, Phrase must
 * run first, since FinMoore and Expliquer read the sentence and move it stores, and Expliquer also
 * needs the heaps shown. The position before the selection is kept beside the one shown, because
 * the heap explained is the one the player takes from.
 */
#include "game/LeconVariante.h"

#include "game/Position.h"

#include <algorithm>
#include <tuple>

namespace {

int Longueur(int valeur) {
    int bits = 0;
    for (; valeur > 0; valeur >>= 1)
        ++bits;
    return bits;
}

// The ending matters for heap games alone: Nim and Moore's game keep their kind under misère.
TGenreLecon Genre(const TRegle& regle) {
    if (regle.Famille == TFamille::Nim)
        return TGenreLecon::Nim;
    if (regle.Famille == TFamille::Moore)
        return TGenreLecon::Moore;
    return regle.Misere ? TGenreLecon::MisereCherchee : TGenreLecon::Tas;
}

// Every heap of the position: each run of an octal game, each row otherwise; a row with no
// pawn is one empty heap, so that every row keeps its line.
std::vector<TTasLecon> Tas(TJeuParfait& jeu, const TPositionVariante& position) {
    std::vector<TTasLecon> tas;
    const bool octal = jeu.Regle().Famille == TFamille::Octal;
    for (int i = 1; i <= position.NbLignes; ++i) {
        const std::uint32_t places = position.Places[std::size_t(i)];
        // An octal row with pawns at places 1, 2 and 4 gives a heap of 2 starting at 1 and a heap
        // of 1 starting at 4. Sizes and starts are read by the same index, so both lists must keep
        // the same order.
        const std::vector<int> tailles =
            octal ? TasLigne(places) : std::vector<int>{__builtin_popcount(places)};
        const std::vector<int> debuts = octal ? DebutsTas(places) : std::vector<int>{1};
        // An empty octal row has no run and gets its line here; in the other games the size list
        // is {0}, so the loop below adds it.
        if (tailles.empty())
            tas.push_back({i, 1, 0, 0});
        for (std::size_t j = 0; j < tailles.size(); ++j)
            tas.push_back({i, debuts[j], tailles[j], jeu.Grundy().Valeur(tailles[j])});
    }
    return tas;
}

// The heap of row ligne that holds place (any pawn of the row, where the rule plays rows).
std::optional<TTasLecon> TasA(const std::vector<TTasLecon>& tas, bool octal, int ligne, int place) {
    // Empty heaps are never returned, as no pawn can be taken from or explained in them. The end
    // is exclusive: a heap of 2 starting at 3 holds places 3 and 4.
    for (const TTasLecon& t : tas)
        if (t.Ligne == ligne && t.Taille > 0 &&
            (!octal || (place >= t.Debut && place < t.Debut + t.Taille)))
            return t;
    return std::nullopt;
}

// The option of the heap's reason that a taking plays.
int OptionDe(const TRaisonValeur& raison, const TTasLecon& tas, const TPrise& prise, bool octal) {
    // Taking 2 pawns at place 4 from a heap of 5 that starts at 2 leaves 4 - 2 = 2 on the left and
    // 5 - 2 - 2 = 1 on the right. Where whole rows are played, all that remains counts as the left
    // part and the right is 0.
    const int gauche = octal ? prise.Place - tas.Debut : tas.Taille - prise.Nombre;
    const int droite = tas.Taille - prise.Nombre - gauche;
    for (std::size_t i = 0; i < raison.Options.size(); ++i) {
        const TOptionLecon& o = raison.Options[i];
        // Options store the larger part first, so the two parts are put in that order before
        // comparing.
        if (o.Prises == prise.Nombre && o.Gauche == std::max(gauche, droite) &&
            o.Droite == std::min(gauche, droite))
            return int(i);
    }
    return -1;
}

// The heap explained: the one the selection takes from, the one pointed at, the one the
// sentence's move plays in, or the largest.
void Expliquer(TJeuParfait& jeu, const TPositionVariante& position,
               const std::optional<TCoupVariante>& selection, TPointLecon pointe,
               TLeconVariante& l) {
    const bool octal = jeu.Regle().Famille == TFamille::Octal;
    // With a selection, l.Tas already lacks the pawns taken, so the heaps are worked out again
    // from the board; the selected place could otherwise fall in no heap.
    const std::vector<TTasLecon> avant = selection ? Tas(jeu, position) : l.Tas;
    std::optional<TPrise> prise;
    if (selection && selection->Prises.size() == 1)
        prise = selection->Prises.front();
    else if (l.Coup && l.Coup->Prises.size() == 1)
        prise = l.Coup->Prises.front();
    // The choices go by priority, each tried while nothing has been found. A selection outranks
    // the pointer, but a merely advised move yields to it.
    if (selection && prise)
        l.Explique = TasA(avant, octal, prise->Ligne, prise->Place);
    if (!l.Explique && pointe.Ligne > 0)
        l.Explique = TasA(avant, octal, pointe.Ligne, pointe.Place);
    if (!l.Explique && prise)
        l.Explique = TasA(avant, octal, prise->Ligne, prise->Place);
    // The strict comparison keeps the first heap among equals.
    if (!l.Explique)
        for (const TTasLecon& t : avant)
            if (t.Taille > 0 && (!l.Explique || t.Taille > l.Explique->Taille))
                l.Explique = t;
    // No heap holds a pawn: the reason stays empty and OptionChoisie stays -1.
    if (!l.Explique)
        return;
    l.Raison = ExpliquerValeur(jeu.Grundy(), l.Explique->Taille);
    if (selection && prise)
        l.OptionChoisie = OptionDe(l.Raison, *l.Explique, *prise, octal);
}

// The sentence: what the selection leaves, else the winning move, its absence or the end.
void Phrase(TJeuParfait& jeu, const TPositionVariante& position, const TPositionVariante& montree,
            const std::optional<TCoupVariante>& selection, TLeconVariante& l) {
    if (selection) {
        // The verdict concerns the opponent, who moves next: lost for them means the selection
        // wins. An undecided search also ends as SelectionPerdante, so Connue must be read before
        // the sentence is believed.
        const std::optional<bool> perdante = jeu.Perdante(montree);
        l.Connue = perdante.has_value();
        l.Phrase = perdante.value_or(false) ? TPhraseLecon::SelectionGagnante
                                            : TPhraseLecon::SelectionPerdante;
        l.Coup = selection;
        return;
    }
    if (PartieFinie(jeu.Regle(), position)) {
        l.Phrase = TPhraseLecon::FinPartie;
        return;
    }
    const std::optional<bool> perdante = jeu.Perdante(position);
    l.Connue = perdante.has_value();
    // Undecided and lost share this sentence; Connue tells them apart.
    if (!perdante || *perdante) {
        l.Phrase = TPhraseLecon::AucunCoupGagnant;
        return;
    }
    l.Phrase = TPhraseLecon::CoupGagnant;
    l.Coup = jeu.Coup(position);
}

// Misère under Moore's rule: a move that leaves only rows of one pawn wins by leaving one
// more than a multiple of k + 1 of them; such rows alone, lost, are the end game's.
void FinMoore(const TPositionVariante& position, bool selection, TLeconVariante& l) {
    const int n = l.NbLignes;
    if (selection || l.Phrase == TPhraseLecon::CoupGagnant) {
        // With a selection, l.Comptes is already what it leaves; the advised move has not been
        // played and must be applied here. With k = 2, leaving 1 or 4 single pawns wins.
        TComptes apres = l.Comptes;
        if (!selection && l.Coup)
            apres = ComptesVariante(Appliquer(position, *l.Coup));
        l.ExceptionMisere = SeulementDesUns(apres, n);
    } else if (l.Phrase == TPhraseLecon::AucunCoupGagnant && SeulementDesUns(l.Comptes, n)) {
        int pions = 0;
        for (int i = 1; i <= n; ++i)
            pions += l.Comptes[std::size_t(i)];
        // UnsImpairs here stands for any lost number of single pawns above one, even or not: with
        // k = 2, four of them are lost.
        l.Fin = pions == 1 ? TLecon::FinMisere::DernierPion : TLecon::FinMisere::UnsImpairs;
    }
}

// A move the normal rule advises from p (it leaves a nim-sum of 0) that loses under the
// misère rule.
std::optional<TCoupVariante> ConseilPerdant(TJeuParfait& jeu, const TPositionVariante& p) {
    for (const TCoupVariante& coup : CoupsLegaux(jeu.Regle(), p)) {
        const TPositionVariante apres = Appliquer(p, coup);
        // The nim-sum is tested first because it spares a search for moves the normal rule would
        // not advise. An undecided verdict is not equal to false, so it never serves as an
        // example. Leaving two single pawns shows the case: 1 ^ 1 = 0, yet the opponent takes one
        // and the last is left to the player.
        if (jeu.Valeur(apres) == 0 && jeu.Perdante(apres) == false)
            return coup;
    }
    return std::nullopt;
}

std::optional<TContreExemple> ContreExemple(TJeuParfait& jeu, const TPositionVariante& position) {
    // The current position is preferred, with no leading move; after it, the first position one
    // move away that has such advice is taken.
    if (const std::optional<TCoupVariante> conseil = ConseilPerdant(jeu, position))
        return TContreExemple{std::nullopt, *conseil};
    for (const TCoupVariante& avant : CoupsLegaux(jeu.Regle(), position))
        if (const std::optional<TCoupVariante> conseil =
                ConseilPerdant(jeu, Appliquer(position, avant)))
            return TContreExemple{avant, *conseil};
    return std::nullopt;
}

TLeconVariante LeconNim(const TRegle& regle, const TPositionVariante& position,
                        const std::optional<TCoupVariante>& selection) {
    TLeconVariante l;
    const int n = position.NbLignes;
    // CalculerLecon takes one row, so a selection over several rows is passed as none.
    const bool une = selection && selection->Prises.size() == 1;
    l.Nim = CalculerLecon(ComptesVariante(position), n, une ? selection->Prises[0].Ligne : 0,
                          une ? selection->Prises[0].Nombre : 0, regle.Misere);
    l.NbLignes = n;
    l.Comptes = l.Nim.Comptes;
    l.NbColonnes = l.Nim.NbColonnes;
    l.SommeNim = l.Nim.SommeNim;
    l.Phrase = l.Nim.Phrase;
    // Row 0 means the lesson speaks of no move, and l.Coup stays empty.
    if (l.Nim.Ligne > 0)
        l.Coup = TCoupVariante{{{l.Nim.Ligne, l.Nim.Nombre, 0}}};
    l.ExceptionMisere = l.Nim.ExceptionMisere;
    l.Fin = l.Nim.Fin;
    return l;
}

} // namespace

int TLeconVariante::UnsDansColonne(int b) const {
    int uns = 0;
    if (Genre == TGenreLecon::Moore || Genre == TGenreLecon::Nim) {
        for (int i = 1; i <= NbLignes; ++i)
            uns += BitLecon(Comptes[std::size_t(i)], b) ? 1 : 0;
    } else {
        // Heap games write the heaps' values in binary, not their sizes, so the ones are counted
        // there.
        for (const TTasLecon& t : Tas)
            uns += BitLecon(t.Valeur, b) ? 1 : 0;
    }
    return uns;
}

// Tries each option of the heap, values it by the XOR of its two parts, then takes the smallest
// value not reached. If 1 or 2 pawns may be taken, a heap of 4 leaves 3 (worth 0) or 2 (worth 2),
// so it is worth 1.
TRaisonValeur ExpliquerValeur(TTableGrundy& table, int taille) {
    TRaisonValeur r;
    r.Taille = taille;
    for (const TOptionTas& o : OptionsTas(table.Regle(), taille)) {
        // Putting the larger part first makes mirror splits equal: leaving 1 and 3 or 3 and 1 is
        // listed once.
        const TOptionLecon option{o.Prises, std::max(o.Gauche, o.Droite),
                                  std::min(o.Gauche, o.Droite),
                                  table.Valeur(o.Gauche) ^ table.Valeur(o.Droite)};
        if (std::find(r.Options.begin(), r.Options.end(), option) == r.Options.end())
            r.Options.push_back(option);
        r.Valeurs.push_back(option.Valeur);
    }
    std::sort(r.Options.begin(), r.Options.end(), [](const TOptionLecon& a, const TOptionLecon& b) {
        // Gauche is swapped between the two sides, so for the same count taken the larger part
        // left comes first.
        return std::tie(a.Prises, b.Gauche) < std::tie(b.Prises, a.Gauche);
    });
    // unique drops only neighbouring duplicates, so the sort must come before it.
    std::sort(r.Valeurs.begin(), r.Valeurs.end());
    r.Valeurs.erase(std::unique(r.Valeurs.begin(), r.Valeurs.end()), r.Valeurs.end());
    r.Mex = Mex(r.Valeurs);
    r.Table = table.Valeurs(taille);
    // Exactly taille + 1 entries, so that the index is the heap size, from 0 to taille.
    r.Table.resize(std::size_t(taille) + 1);
    return r;
}

TLeconVariante CalculerLeconVariante(TJeuParfait& jeu, const TPositionVariante& position,
                                     const std::optional<TCoupVariante>& selection,
                                     TPointLecon pointe) {
    const TRegle& regle = jeu.Regle();
    if (regle.Famille == TFamille::Nim)
        return LeconNim(regle, position, selection);
    TLeconVariante l;
    l.Genre = Genre(regle);
    l.NbLignes = std::clamp(position.NbLignes, 0, NbLignesMax);
    l.K = regle.K;
    l.Misere = regle.Misere;
    const TPositionVariante montree = selection ? Appliquer(position, *selection) : position;
    l.Comptes = ComptesVariante(montree);
    Phrase(jeu, position, montree, selection, l);
    if (l.Genre == TGenreLecon::Moore) {
        // The width comes from the row length for this number of rows, not from the pawns left, so
        // the grid keeps its columns during play.
        l.NbColonnes = Longueur(PlacesLigne(l.NbLignes));
        if (regle.Misere)
            FinMoore(position, selection.has_value(), l);
        return l;
    }
    l.Tas = Tas(jeu, montree);
    for (const TTasLecon& t : l.Tas)
        l.SommeNim ^= t.Valeur;
    // The values of all heap sizes up to the row length set the width, not just those on the
    // board; a largest value of 4 needs 3 columns.
    for (int v : jeu.Grundy().Valeurs(PlacesLigne(std::max(l.NbLignes, 1))))
        l.NbColonnes = std::max(l.NbColonnes, Longueur(v));
    // If all these values are 0, one column is still shown.
    l.NbColonnes = std::max(l.NbColonnes, 1);
    Expliquer(jeu, position, selection, pointe, l);
    // Looking one move ahead can judge many positions, so it is done only when the search has
    // settled this one and nothing is selected.
    if (l.Genre == TGenreLecon::MisereCherchee && l.Connue && !selection)
        l.ContreExemple = ContreExemple(jeu, position);
    return l;
}
