// Opening a game record of 81 moves (every pawn of 9 rows taken one at a time, each move
// with its comment): reading it, setting the game out where it stopped with its history,
// and reviewing its moves as the teaching view does. Goal: 5 ms or less for the three
// together (read from the summary, never asserted).
#include "game/Notation.h"
#include "game/Partie.h"
#include "game/Revue.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray Record81() {
    TNotation notation;
    notation.Depart.NbLignes = 9;
    for (int i = 1; i <= 9; ++i)
        notation.Depart.Comptes[i] = 2 * i - 1;
    notation.Joueurs = {tjHumain, tjHumain, tjPCExpert};
    notation.Date = QStringLiteral("2026.12.17");
    for (int i = 9; i >= 1; --i)
        for (int k = 0; k < 2 * i - 1; ++k)
            notation.Coups.push_back({i, 1});
    return EcrireNotation(notation);
}

void OuvrirPartie81Coups(benchmark::State& state) {
    const QByteArray texte = Record81();
    Partie partie;
    for (auto _ : state) {
        const std::optional<TNotation> notation = LireNotation(texte);
        if (!notation || notation->Coups.size() != 81 || !partie.Reprendre(*notation, true)) {
            state.SkipWithError("the record does not open");
            return;
        }
        const TRevue revue = Revoir(partie.Comptes(), partie.NbLignes(),
                                    partie.Historique().Joues(), partie.Misere());
        benchmark::DoNotOptimize(revue.Coups.size());
    }
    state.SetBytesProcessed(state.iterations() * texte.size());
}
BENCHMARK(OuvrirPartie81Coups)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->DisplayAggregatesOnly(true);

} // namespace
