// The teaching view's update after a move, under every rule: the lesson computed, its texts
// made, the view laid out and painted into an image, for each position of a game played
// perfectly from the full pyramid of 9 rows (a misère octal rule on the largest pyramid it
// is offered on). Goal, printed at the end (never asserted): 5 ms or less at the median.
// The view keeps its perfect player from one move to the next, as in the game; its first
// update under a rule, which makes the Grundy table or the misère search, is printed apart.
// CPU time; the machine may be loaded, so read the figures against Nim's, the anchor of the
// same run.
#include "board/Enseignement.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>

namespace {

struct RegleNommee {
    const char* nom;
    TRegle regle;
};

std::vector<RegleNommee> Regles() {
    TRegle soustraction;
    soustraction.Famille = TFamille::Soustraction;
    soustraction.Ensemble = {1, 3, 4};
    TRegle moore;
    moore.Famille = TFamille::Moore;
    TRegle kaylesMisere = Kayles();
    kaylesMisere.Misere = true;
    return {{"nim", TRegle{}},
            {"sub:1,3,4", soustraction},
            {"kayles", Kayles()},
            {"moore:2", moore},
            {"kayles misere", kaylesMisere}};
}

// The largest pyramid a rule is offered on: 9 rows, or fewer for a misère search that
// would not fit.
int Taille(const TRegle& regle) {
    int n = 9;
    while (regle.Misere && n > 3 && !MisereJouable(regle, n))
        --n;
    return n;
}

// The positions of a game both sides play perfectly, the pyramid first.
std::vector<TPositionVariante> Partie(const TRegle& regle, int n) {
    std::vector<TPositionVariante> positions{PyramideVariante(n)};
    TJeuParfait joueur(regle);
    while (const std::optional<TCoupVariante> c = joueur.Coup(positions.back()))
        positions.push_back(Appliquer(positions.back(), *c));
    return positions;
}

double CpuMs() {
    return double(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
}

void Mettre(TEnseignement& vue, const TRegle& regle, const TPositionVariante& position,
            QImage& image) {
    vue.Afficher(regle, position, std::nullopt);
    if (image.size() != vue.size())
        image = QImage(vue.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    vue.render(&p);
}

std::map<std::string, double> Premieres;

void MiseAJourApresUnCoup(benchmark::State& state) {
    const RegleNommee r = Regles()[std::size_t(state.range(0))];
    const int n = Taille(r.regle);
    const std::string nom = std::string(r.nom) + ", " + std::to_string(n) + " rows";
    state.SetLabel(nom);
    const std::vector<TPositionVariante> positions = Partie(r.regle, n);
    TEnseignement vue;
    QImage image;
    const double debut = CpuMs();
    Mettre(vue, r.regle, positions.front(), image);
    Premieres[nom] = CpuMs() - debut;
    std::size_t i = 1;
    for (auto _ : state) {
        Mettre(vue, r.regle, positions[i % positions.size()], image);
        ++i;
    }
}
BENCHMARK(MiseAJourApresUnCoup)
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->DisplayAggregatesOnly(true);

class Rapport : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Aggregate &&
                run.aggregate_name == "median")
                medianes_[run.report_label] =
                    run.cpu_accumulated_time * 1000.0 / double(run.iterations);
    }

    void Resumer() const {
        std::printf("\nGoal (not asserted; CPU time, median of the repetitions; Nim is the "
                    "anchor):\n");
        for (const auto& [nom, ms] : medianes_)
            std::printf("  view's update after a move, %-22s %7.3f ms  goal <= 5 ms  %s  "
                        "(first update under the rule %.1f ms)\n",
                        nom.c_str(), ms, ms <= 5.0 ? "met" : "MISSED",
                        Premieres.count(nom) ? Premieres.at(nom) : -1.0);
        std::fflush(stdout);
    }

private:
    std::map<std::string, double> medianes_;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::AddCustomContext("goal", "teaching view's update after a move <= 5 ms");
    Rapport rapport;
    benchmark::RunSpecifiedBenchmarks(&rapport);
    rapport.Resumer();
    benchmark::Shutdown();
    return 0;
}
