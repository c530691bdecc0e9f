// Benchmarks of the board on the largest game (9 rows, 81 pawns), with the real pictures.
//
// Goals, checked by reading the summary printed at the end (never asserted):
//  - building the board, loading its pictures and playing one validated move each take
//    under 16 ms (one frame);
//  - TPlateau::ChargerImages takes at most twice the bare decoding of its four bitmaps;
//  - 1 MiB of the worst initialisation-file lines parses in under 10 ms (ini_bench.cpp).
//
// Run: build/tests/bench/pionnade_bench (it uses the offscreen platform by itself).
#include "board/ObjNim.h"
#include "platform/Application.h"

#include <QApplication>
#include <QImage>
#include <QString>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Lignes = 9;
constexpr int Forme = 2;            // balls
constexpr double Image = 16.0;      // ms, one frame at 60 Hz
constexpr double IniPireCas = 10.0; // ms, 1 MiB of the worst initialisation-file lines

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
BENCHMARK(ConstruirePlateau)->Unit(benchmark::kMicrosecond);

void ChargerImages(benchmark::State& state) {
    QWidget parent;
    Tplateau1 plateau(&parent, Lignes, Forme);
    for (auto _ : state)
        plateau.ChargerImages(Forme);
    if (ImagesCouleurs[2].Normale->isEmpty())
        state.SkipWithError("the pictures did not load: is res/ beside the program?");
}
BENCHMARK(ChargerImages)->Unit(benchmark::kMicrosecond);

void DecoderQuatreBitmaps(benchmark::State& state) {
    const QString dossier = platform::Application::exeDir();
    QString chemins[4];
    for (int k = 0; k < 4; ++k)
        chemins[k] = dossier + QLatin1String(FichiersForme[k]);
    for (auto _ : state) {
        for (const QString& chemin : chemins) {
            QImage image;
            if (!image.load(chemin)) {
                state.SkipWithError("a bitmap did not load");
                return;
            }
            benchmark::DoNotOptimize(image.constBits());
        }
    }
}
BENCHMARK(DecoderQuatreBitmaps)->Unit(benchmark::kMicrosecond);

// Three pawns of the last row selected one by one, then the move validated. Every
// iteration plays on a new board, built while the clock is stopped. Only one board may
// exist at a time (they share the global pictures), hence the fixed count of iterations:
// each costs a whole board outside the clock.
void CoupValide(benchmark::State& state) {
    QWidget parent;
    for (auto _ : state) {
        state.PauseTiming();
        auto plateau = std::make_unique<Tplateau1>(&parent, Lignes, Forme);
        TLigne* ligne = plateau->Lignes[Lignes];
        state.ResumeTiming();

        for (int i = 1; i <= 3; ++i)
            ligne->Allums[i]->Selectionner();
        if (!plateau->ValiderSelection(2)) {
            state.SkipWithError("the move took no pawn");
            return;
        }

        state.PauseTiming();
        plateau.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(CoupValide)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// The console output, plus a summary against the goals once every benchmark has run.
class Rapport : public benchmark::ConsoleReporter {
public:
    Rapport() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const bool moyenne = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
            if (run.run_type == Run::RT_Iteration || moyenne)
                ms_[run.run_name.function_name] =
                    run.real_accumulated_time * 1000.0 / static_cast<double>(run.iterations);
        }
    }

    void Resumer() const {
        std::printf("\nGoals (not asserted):\n");
        for (const char* nom : {"ConstruirePlateau", "ChargerImages", "CoupValide"}) {
            const auto it = ms_.find(nom);
            if (it != ms_.end())
                std::printf("  %-20s %8.3f ms   goal < %.0f ms   %s\n", nom, it->second, Image,
                            it->second < Image ? "met" : "MISSED");
        }
        if (const auto ini = ms_.find("LireIniPireCas"); ini != ms_.end())
            std::printf("  %-20s %8.3f ms   goal < %.0f ms   %s\n", ini->first.c_str(), ini->second,
                        IniPireCas, ini->second < IniPireCas ? "met" : "MISSED");
        const auto charger = ms_.find("ChargerImages");
        const auto decoder = ms_.find("DecoderQuatreBitmaps");
        if (charger != ms_.end() && decoder != ms_.end() && decoder->second > 0) {
            const double ratio = charger->second / decoder->second;
            std::printf(
                "  ChargerImages / bare decoding of the 4 bitmaps = %.2fx   goal <= 2x   %s\n",
                ratio, ratio <= 2.0 ? "met" : "MISSED");
        }
        std::fflush(stdout);
    }

private:
    std::map<std::string, double> ms_;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::Application::setExeDir(QStringLiteral(PIONNADE_DATA_DIR));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::AddCustomContext("data", PIONNADE_DATA_DIR);
    benchmark::AddCustomContext("goals",
                                "each < 16 ms; ChargerImages <= 2x bare decoding; ini < 10 ms");
    Rapport rapport;
    benchmark::RunSpecifiedBenchmarks(&rapport);
    rapport.Resumer();
    benchmark::Shutdown();
    return 0;
}
