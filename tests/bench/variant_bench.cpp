// The variants' perfect player and analyses. Goals, printed at the end (never asserted):
//  - a perfect move under a heap game's normal rule on 9 rows, its Grundy table made at
//    this first use: 1 ms or less at the median;
//  - `--values kayles 10000`: 1 s or less;
//  - every misère rule offered, on the largest size offered for it: its first perfect move
//    250 ms or less and 200 MB or less (the search's heap, measured by malloc's count), the
//    moves that follow 10 ms or less each (the slowest is printed).
// The anchor is Nim's perfect move on the same positions, which computes nothing ahead.
// CPU time, median of the repetitions; the machine may be loaded, so read the figures
// against the anchor of the same run.
#include "game/Analyse.h"
#include "game/JeuParfait.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <map>
#include <string>

namespace {

TRegle Soustraction134() {
    TRegle r;
    r.Famille = TFamille::Soustraction;
    r.Ensemble = {1, 3, 4};
    return r;
}

struct RegleNommee {
    const char* nom;
    TRegle regle;
};

std::vector<RegleNommee> Regles() {
    TRegle octal6;
    octal6.Famille = TFamille::Octal;
    octal6.Chiffres = {6};
    return {{"kayles", Kayles()},
            {"dawson", DawsonKayles()},
            {"dawson-chess", DawsonEchecs()},
            {"sub:1,3,4", Soustraction134()},
            {"octal:0.6", octal6}};
}

// Positions of 9 rows along a game: the pyramid, then a move of the perfect player at a time.
std::vector<TPositionVariante> PositionsNeufLignes(const TRegle& regle) {
    std::vector<TPositionVariante> positions{PyramideVariante(9)};
    TJeuParfait joueur(regle);
    while (positions.size() < 16) {
        const std::optional<TCoupVariante> c = joueur.Coup(positions.back());
        if (!c)
            break;
        positions.push_back(Appliquer(positions.back(), *c));
    }
    return positions;
}

void CoupNormalNeufLignes(benchmark::State& state) {
    const RegleNommee r =
        state.range(0) < 0 ? RegleNommee{"nim", TRegle{}} : Regles()[std::size_t(state.range(0))];
    state.SetLabel(r.nom);
    const std::vector<TPositionVariante> positions = PositionsNeufLignes(r.regle);
    std::size_t i = 0;
    for (auto _ : state) {
        TJeuParfait joueur(r.regle); // the Grundy table made at its first use
        benchmark::DoNotOptimize(joueur.Coup(positions[i++ % positions.size()]));
    }
}
BENCHMARK(CoupNormalNeufLignes)
    ->DenseRange(-1, 4)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->DisplayAggregatesOnly(true);

void ValeursKayles10000(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ValeursTas(QStringLiteral("kayles"), QStringLiteral("10000")));
}
BENCHMARK(ValeursKayles10000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

double CpuMs() {
    return double(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
}

// The largest pyramid whose misère search fits (0 for none): a pyramid's positions include
// every smaller one's.
int TailleOfferte(const TRegle& regle) {
    int n = 0;
    for (int lignes = 3; lignes <= 9 && MisereJouable(regle, lignes); ++lignes)
        n = lignes;
    return n;
}

// The first misère move on the largest size offered, from a fresh player, and the moves of
// the game that follows, both sides playing perfectly.
void PartieMisere(benchmark::State& state) {
    RegleNommee r = Regles()[std::size_t(state.range(0))];
    r.regle.Misere = true;
    const int n = TailleOfferte(r.regle);
    state.SetLabel(std::string(r.nom) + " misere, " + std::to_string(n) + " rows");
    if (n == 0) {
        state.SkipWithError("not offered on any size");
        return;
    }
    double premier = 0, suivants = 0, memoire = 0;
    for (auto _ : state) {
        const std::size_t avant = mallinfo2().uordblks;
        TJeuParfait joueur(r.regle);
        TPositionVariante p = PyramideVariante(n);
        double debut = CpuMs();
        std::optional<TCoupVariante> c = joueur.Coup(p);
        premier = CpuMs() - debut;
        memoire = double(mallinfo2().uordblks - avant) / (1024.0 * 1024.0);
        suivants = 0;
        while (c) {
            p = Appliquer(p, *c);
            debut = CpuMs();
            c = joueur.Coup(p);
            suivants = std::max(suivants, CpuMs() - debut);
        }
    }
    state.counters["n"] = n;
    state.counters["first_ms"] = premier;
    state.counters["next_max_ms"] = suivants;
    state.counters["heap_mb"] = memoire;
}
BENCHMARK(PartieMisere)
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->DisplayAggregatesOnly(true);

// The rule dialog's question when a parameter is settled: is misère offered on n rows? On
// the largest size offered (the search fits) and on the next one (it does not), when there
// is one. A figure to read, not a goal.
void MisereOfferte(benchmark::State& state) {
    RegleNommee r = Regles()[std::size_t(state.range(0))];
    r.regle.Misere = true;
    const int n = TailleOfferte(r.regle) + int(state.range(1));
    state.SetLabel(std::string(r.nom) + " misere, " + std::to_string(n) + " rows");
    if (n < 3 || n > 9) {
        state.SkipWithError("no such size");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(MisereJouable(r.regle, n));
}
BENCHMARK(MisereOfferte)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->DisplayAggregatesOnly(true);

class Rapport : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Aggregate ||
                run.aggregate_name != "median")
                continue;
            const std::string nom = run.run_name.function_name;
            const double ms = run.cpu_accumulated_time * 1000.0 / double(run.iterations);
            if (nom == "CoupNormalNeufLignes")
                normal_[run.report_label] = ms;
            else if (nom == "ValeursKayles10000")
                valeurs_ = ms;
            else if (nom == "PartieMisere")
                misere_[run.report_label] = {run.counters.at("first_ms").value,
                                             run.counters.at("next_max_ms").value,
                                             run.counters.at("heap_mb").value};
        }
    }

    void Resumer() const {
        std::printf("\nGoals (not asserted; CPU time, median of the repetitions):\n");
        for (const auto& [nom, ms] : normal_)
            std::printf("  perfect move, 9 rows, normal, %-13s %8.4f ms  goal <= 1 ms  %s\n",
                        nom.c_str(), ms,
                        nom == "nim" ? "(anchor)"
                        : ms <= 1.0  ? "met"
                                     : "MISSED");
        if (valeurs_ >= 0)
            std::printf("  --values kayles 10000               %8.1f ms  goal <= 1000 ms  %s\n",
                        valeurs_, valeurs_ <= 1000.0 ? "met" : "MISSED");
        for (const auto& [nom, m] : misere_) {
            const bool bon = m[0] <= 250.0 && m[2] <= 200.0 && m[1] <= 10.0;
            std::printf("  %-26s first %7.1f ms (<= 250), heap %6.1f MB (<= 200), next at "
                        "most %6.2f ms (<= 10)  %s\n",
                        nom.c_str(), m[0], m[2], m[1], bon ? "met" : "MISSED");
        }
        std::fflush(stdout);
    }

private:
    std::map<std::string, double> normal_;
    double valeurs_ = -1;
    std::map<std::string, std::array<double, 3>> misere_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::AddCustomContext("goals", "heap game's perfect move on 9 rows <= 1 ms; --values "
                                         "kayles 10000 <= 1 s; misere first move <= 250 ms and "
                                         "<= 200 MB, next moves <= 10 ms");
    Rapport rapport;
    benchmark::RunSpecifiedBenchmarks(&rapport);
    rapport.Resumer();
    benchmark::Shutdown();
    return 0;
}
