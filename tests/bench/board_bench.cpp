// Benchmarks of the board on the largest game (9 rows, 81 pawns), with the real pictures,
// on the offscreen platform. Every benchmark runs in repetitions and reports CPU time: the
// median, the mean, the standard deviation and the coefficient of variation of the
// repetitions, so that one slow run on a busy machine shows as spread, not as a figure.
//
// Goals, checked by reading the summary printed at the end (never asserted):
//  - a new game of 9 rows in the main window, shown and painted: 8 ms of CPU or less;
//  - building the board, loading its pictures and playing one move: under 16 ms each;
//  - a computer's move (two pauses of half a second, the move between them): 1000 ms
//    +- 10 ms for at least 95 % of the moves (wall time: it is a wait).
//  - 1 MiB of the worst initialisation-file lines parsed in under 10 ms (ini_bench.cpp);
//  - a puzzle of 9 rows made and checked in 1 ms or less (puzzle_bench.cpp).
// The perfect player's move is timed over every position of 9 rows, as a figure to watch
// (no goal): 3 repetitions of one sweep each, a few seconds each.
// The anchor of the picture loading is the bare decoding of the same four bitmaps from
// memory, the format named: what loading them can cost at the least.
//
// Run: build/tests/bench/pionnade_bench (it uses the offscreen platform by itself);
// --benchmark_filter=... runs a part, as with any Google Benchmark program.
#include "board/ObjNim.h"
#include "game/Strategie.h"
#include "main/AccueilNim.h"
#include "platform/app/Application.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Lignes = 9;
constexpr int Forme = 2; // balls
constexpr int Repetitions = 15;
constexpr double Image = 16.0;         // ms, one frame at 60 Hz
constexpr double NouvellePartie = 8.0; // ms of CPU
constexpr double IniPireCas = 10.0;    // ms, 1 MiB of the worst initialisation-file lines
constexpr int CoupsOrdinateur = 40;

// The four files of shape 2, as the board loads them.
const char* const FichiersForme[4] = {"res/boule_bleue.bmp", "res/boule_rouge.bmp",
                                      "res/boule_verte.bmp", "res/boule_mauve.bmp"};

void ConstruirePlateau(benchmark::State& state) {
    QWidget parent;
    for (auto _ : state) {
        Tplateau1 plateau(&parent, Lignes, Forme);
        benchmark::DoNotOptimize(plateau.Lignes[Lignes]);
    }
}
BENCHMARK(ConstruirePlateau)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(Repetitions)
    ->DisplayAggregatesOnly(true);

void ChargerImages(benchmark::State& state) {
    QWidget parent;
    Tplateau1 plateau(&parent, Lignes, Forme);
    for (auto _ : state)
        plateau.ChargerImages(Forme);
    if (ImagesCouleurs[2].Normale->isEmpty())
        state.SkipWithError("the pictures did not load: is res/ beside the program?");
}
BENCHMARK(ChargerImages)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(Repetitions)
    ->DisplayAggregatesOnly(true);

// The anchor: the four files already in memory, decoded as BMP, nothing else.
void DecoderQuatreBitmaps(benchmark::State& state) {
    std::vector<QByteArray> octets;
    for (const char* nom : FichiersForme) {
        QFile fichier(platform::Application::exeDir() + QLatin1String(nom));
        if (!fichier.open(QIODevice::ReadOnly)) {
            state.SkipWithError("a bitmap is missing");
            return;
        }
        octets.push_back(fichier.readAll());
    }
    for (auto _ : state)
        for (const QByteArray& bitmap : octets) {
            const QImage image = QImage::fromData(bitmap, "BMP");
            benchmark::DoNotOptimize(image.constBits());
        }
}
BENCHMARK(DecoderQuatreBitmaps)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(Repetitions)
    ->DisplayAggregatesOnly(true);

// One move: a pawn selected, then the move validated. The moves are timed in batches of a
// whole board, each pawn taken by a move of its own; only the building of the next board
// stands outside the clock, once per 81 moves. "per_move" is the CPU time of one move.
void UnCoup(benchmark::State& state) {
    QWidget parent;
    constexpr int Pions = Lignes * Lignes;
    for (auto _ : state) {
        state.PauseTiming();
        auto plateau = std::make_unique<Tplateau1>(&parent, Lignes, Forme);
        state.ResumeTiming();
        for (int l = 1; l <= Lignes; ++l) {
            TLigne* ligne = plateau->Lignes[l];
            for (int i = 1; i <= ligne->NbAllum; ++i) {
                ligne->Allums[i]->Selectionner();
                if (!plateau->ValiderSelection(2)) {
                    state.SkipWithError("the move took no pawn");
                    return;
                }
            }
        }
        state.PauseTiming();
        plateau.reset();
        state.ResumeTiming();
    }
    state.counters["per_move"] = benchmark::Counter(
        Pions, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Each iteration builds a board outside the clock: a fixed count keeps the run short.
BENCHMARK(UnCoup)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000)
    ->Repetitions(Repetitions)
    ->DisplayAggregatesOnly(true);

// A new game of 9 rows, up to its painted frame, as the player asks for it in the main
// window on screen after the game of 5 rows it opens with: the old board destroyed, the
// window grown, the new board built, shown and painted. "fresh window": each time in a
// window just opened (built and shown outside the clock); "same window": again and again
// in one window, from a game of 5 rows played outside the clock.
void NouvellePartie9(benchmark::State& state) {
    const bool neuve = state.range(0) == 1;
    const auto partie = [](TAccueil& fenetre, int lignes) {
        fenetre.BoxNbLignes->setCurrentIndex(lignes - 3);
        fenetre.NouvellePartie();
        fenetre.repaint();
        QApplication::processEvents();
    };
    auto fenetre = std::make_unique<TAccueil>();
    fenetre->show();
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        if (neuve) {
            fenetre.reset();
            fenetre = std::make_unique<TAccueil>();
            fenetre->show();
            QApplication::processEvents();
        } else {
            partie(*fenetre, 5);
        }
        state.ResumeTiming();
        partie(*fenetre, Lignes);
    }
    if (!Plateau || Plateau->NbLignes != Lignes || !Plateau->isVisible())
        state.SkipWithError("no board of 9 rows on screen");
    state.SetLabel(neuve ? "fresh window" : "same window");
}
BENCHMARK(NouvellePartie9)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime() // every thread of the program, not only the one that asks
    ->Repetitions(Repetitions)
    ->DisplayAggregatesOnly(true);

// Computer moves on a board on screen, each timed from the call to its return on the wall
// clock. Reported: the median, the share of moves within 1000 +- 10 ms and the latest.
void CoupOrdinateur(benchmark::State& state) {
    QWidget fenetre;
    fenetre.resize(100 * Lignes, 50 * Lignes);
    fenetre.show();
    auto plateau = std::make_unique<Tplateau1>(&fenetre, Lignes, Forme);
    plateau->show();
    QApplication::processEvents();
    std::vector<double> durees;
    for (auto _ : state) {
        if (plateau->NbLignesRestantes() == 0) {
            state.PauseTiming();
            plateau = std::make_unique<Tplateau1>(&fenetre, Lignes, Forme);
            plateau->show();
            QApplication::processEvents();
            state.ResumeTiming();
        }
        const auto debut = std::chrono::steady_clock::now();
        plateau->JouerOrdinateur(tjPC);
        durees.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut)
                .count());
        plateau->ValiderSelection(2);
    }
    std::sort(durees.begin(), durees.end());
    const auto dansLaMarge =
        std::count_if(durees.begin(), durees.end(), [](double d) { return d >= 990 && d <= 1010; });
    state.counters["median_ms"] = durees[durees.size() / 2];
    state.counters["max_ms"] = durees.back();
    state.counters["within_10ms"] = double(dansLaMarge) / double(durees.size());
}
BENCHMARK(CoupOrdinateur)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(CoupsOrdinateur);

// The perfect player's move on every position of 9 rows with a pawn left (185,794,559 of
// them), walked as an odometer over the row counts; argument 1 for the misère rule.
// "per_position" is the CPU time of one move.
constexpr long PositionsNeufLignes = 185794560; // 2 * 4 * ... * 18, the empty board included
constexpr int RepetitionsBalayage = 3;

void BalayerCoupParfait(benchmark::State& state) {
    const bool misere = state.range(0) == 1;
    for (auto _ : state) {
        TComptes comptes{};
        for (long code = 1; code < PositionsNeufLignes; ++code) {
            int i = 1;
            for (; comptes[i] == 2 * i - 1; ++i)
                comptes[i] = 0;
            ++comptes[i];
            TCoupChoisi coup = CoupParfait(comptes, Lignes, misere);
            benchmark::DoNotOptimize(coup);
        }
        if (comptes[Lignes] != 2 * Lignes - 1)
            state.SkipWithError("the sweep missed positions");
    }
    state.counters["per_position"] = benchmark::Counter(
        double(PositionsNeufLignes - 1),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(misere ? "misere" : "normal");
}
BENCHMARK(BalayerCoupParfait)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(RepetitionsBalayage)
    ->DisplayAggregatesOnly(true);

// The console output, plus a summary against the goals once every benchmark has run.
class Rapport : public benchmark::ConsoleReporter {
public:
    Rapport() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            std::string nom = run.run_name.function_name;
            if (!run.run_name.args.empty())
                nom += "/" + run.run_name.args;
            const auto ms = [&run](double secondes) {
                return secondes * 1000.0 / static_cast<double>(run.iterations);
            };
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                mediane_[nom] = ms(run.cpu_accumulated_time);
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean")
                moyenne_[nom] = ms(run.cpu_accumulated_time);
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "stddev")
                ecart_[nom] = ms(run.cpu_accumulated_time);
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
                run.counters.count("per_move"))
                mediane_["per_move"] = run.counters.at("per_move").value * 1000.0;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
                run.counters.count("per_position"))
                parPosition_[nom] = run.counters.at("per_position").value * 1e9;
            if (run.run_type == Run::RT_Iteration && nom == "CoupOrdinateur")
                ordinateur_ = run.counters;
        }
    }

    void Resumer() const {
        std::printf("\nGoals (not asserted; CPU time, median of %d repetitions; cv: their "
                    "coefficient of variation):\n",
                    Repetitions);
        const auto ligne = [this](const char* nom, const char* libelle, double but) {
            const auto it = mediane_.find(nom);
            if (it == mediane_.end())
                return;
            std::printf("  %-30s %9.4f ms  cv %5.1f %%  goal <= %4.1f ms  %s\n", libelle,
                        it->second, Variation(nom), but, it->second <= but ? "met" : "MISSED");
        };
        ligne("NouvellePartie9/1", "new game of 9 rows, fresh window", NouvellePartie);
        ligne("NouvellePartie9/0", "new game of 9 rows, same window", NouvellePartie);
        ligne("ConstruirePlateau", "building a 9-row board", Image);
        ligne("ChargerImages", "ChargerImages, 9 rows", Image);
        ligne("LireIniPireCas", "1 MiB of the worst ini lines", IniPireCas);
        ligne("EnigmeNeufLignes", "a 9-row puzzle made, checked", 1.0);
        ligne("LireProgres100000Parties", "progress: 100,000 games read", 50.0);
        ligne("LireProgres100000Parties50000Ratees", "progress: + 50,000 missed read", 50.0);
        ligne("AjouterUnePartie", "progress: one game saved", 5.0);
        if (mediane_.count("per_move"))
            std::printf("  %-30s %9.4f ms  cv %5.1f %%  goal <= %4.1f ms  %s   (%.3f us)\n",
                        "one move (batched)", mediane_.at("per_move"), Variation("UnCoup"), Image,
                        mediane_.at("per_move") <= Image ? "met" : "MISSED",
                        mediane_.at("per_move") * 1000.0);
        const auto charger = mediane_.find("ChargerImages");
        const auto decoder = mediane_.find("DecoderQuatreBitmaps");
        if (charger != mediane_.end() && decoder != mediane_.end() && decoder->second > 0)
            std::printf("  ChargerImages / the 4 bitmaps decoded from memory = %.2fx\n",
                        charger->second / decoder->second);
        for (const auto& [nom, ns] : parPosition_)
            std::printf("  perfect move, every position of 9 rows, %s: %.0f ms a sweep "
                        "(median of %d), cv %4.1f %%, %.1f ns a position\n",
                        nom == "BalayerCoupParfait/1" ? "misere" : "normal", mediane_.at(nom),
                        RepetitionsBalayage, Variation(nom), ns);
        if (ordinateur_.count("within_10ms")) {
            const double part = ordinateur_.at("within_10ms").value;
            std::printf("  computer move (wall): median %.1f ms, latest %.1f ms, %.0f %% within "
                        "1000 +- 10 ms   goal >= 95 %%   %s\n",
                        ordinateur_.at("median_ms").value, ordinateur_.at("max_ms").value,
                        part * 100.0, part >= 0.95 ? "met" : "MISSED");
        }
        std::fflush(stdout);
    }

private:
    // The coefficient of variation of the repetitions' CPU times, in per cent.
    double Variation(const std::string& nom) const {
        const auto moyenne = moyenne_.find(nom);
        const auto ecart = ecart_.find(nom);
        if (moyenne == moyenne_.end() || ecart == ecart_.end() || moyenne->second <= 0)
            return 0.0;
        return ecart->second / moyenne->second * 100.0;
    }

    std::map<std::string, double> mediane_;
    std::map<std::string, double> moyenne_;
    std::map<std::string, double> parPosition_; // ns, by benchmark
    std::map<std::string, double> ecart_;
    benchmark::UserCounters ordinateur_;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::Application::setExeName(QStringLiteral(PIONNADE_DATA_DIR "pionnade"));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::AddCustomContext("data", PIONNADE_DATA_DIR);
    benchmark::AddCustomContext("goals",
                                "new game of 9 rows <= 8 ms CPU; board, pictures, one move < 16 "
                                "ms; computer move 1000 +- 10 ms for >= 95 % of moves; worst "
                                "ini lines < 10 ms; progress of 100,000 games and 50,000 missed "
                                "puzzles read <= 50 ms, one game saved <= 5 ms");
    Rapport rapport;
    benchmark::RunSpecifiedBenchmarks(&rapport);
    rapport.Resumer();
    benchmark::Shutdown();
    return 0;
}
