// A puzzle of nine rows generated and checked: drawn near a rating over the whole range of
// the model, avoiding the last 100 seen, and its one winning move counted again. Goal:
// 1 ms at the median.
#include "training/GenerateurEnigmes.h"

#include <benchmark/benchmark.h>

namespace {

void EnigmeNeufLignes(benchmark::State& state) {
    std::vector<TPosition> vues;
    std::uint64_t graine = 1;
    for (auto _ : state) {
        const bool misere = graine % 2 == 0;
        // Ratings from easy to hard in turn, as a series climbs them.
        const double cote = CoteSerieDepart + double(graine % 20) * PasSerie;
        const TEnigme e = GenererEnigme(9, misere, graine++, cote, vues);
        if (CoupsGagnants(e.Position.Comptes, 9, misere).size() != 1)
            state.SkipWithError("a puzzle with more or less than one winning move");
        vues.push_back(e.Position);
        if (vues.size() > 100)
            vues.erase(vues.begin());
    }
}
BENCHMARK(EnigmeNeufLignes)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->DisplayAggregatesOnly(true);

} // namespace
