// The progress record of 100,000 games, and of as many games and 50,000 puzzles missed and
// not yet solved: read from its file into the record (goal: 50 ms at most at the median),
// and one game added and saved, synced to the disk (goal: 5 ms at most, whatever the size
// of the record, as a save reads what other copies added and adds one line). The goals are
// printed with the others at the end (board_bench.cpp).
#include "training/MagasinProgres.h"
#include "training/NoterEnigme.h"
#include "training/ProgresTexte.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int NbParties = 100000;
constexpr int NbRatees = 50000;

TPartieJouee Partie(int i) {
    TPartieJouee p;
    p.Date = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC).addSecs(qint64(i) * 97);
    p.Depart.NbLignes = 3 + i % 7;
    for (int l = 1; l <= p.Depart.NbLignes; ++l)
        p.Depart.Comptes[l] = (2 * l - 1) - (i + l) % (2 * l - 1);
    p.Depart.Misere = i % 3 == 0;
    p.Genres = {tjHumain, tjHumain, TTypeJoueur(i % 4)};
    p.Gagnant = i % 3;
    p.NbCoups = 10 + i % 20;
    p.Assistee = i % 4 == 0;
    p.Justes = {0, i % 5, 0};
    p.Occasions = {0, 5, 0};
    return p;
}

// A missed puzzle of its own: each of the 9-row pyramid's positions, numbered.
TReponseEnigme Ratee(int i) {
    TReponseEnigme r;
    r.Date = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC).addSecs(qint64(i) * 61);
    r.Position.NbLignes = 9;
    for (int l = 1, reste = i; l <= 9; ++l) {
        r.Position.Comptes[l] = 1 + reste % (2 * l - 1);
        reste /= 2 * l - 1;
    }
    r.CoteEnigme = 1500 + i % 300;
    r.Classee = true;
    return r;
}

// A record file of NbParties games and `ratees` missed puzzles, as the program leaves it.
QString Fichier(const QTemporaryDir& dossier, int ratees = 0) {
    TProgres progres;
    for (int i = 0; i < NbParties; ++i)
        progres.AjouterPartie(Partie(i));
    for (int i = 0; i < ratees; ++i)
        NoterEnigme(progres, Ratee(i));
    const QString chemin = dossier.path() + QStringLiteral("/progres.txt");
    QFile f(chemin);
    f.open(QIODevice::WriteOnly);
    f.write(EcrireProgres(progres));
    return chemin;
}

void LireProgres100000Parties(benchmark::State& state) {
    const QTemporaryDir dossier;
    const QString chemin = Fichier(dossier);
    for (auto _ : state) {
        MagasinProgres magasin(chemin);
        benchmark::DoNotOptimize(magasin.Donnees().Parties().size());
    }
}
BENCHMARK(LireProgres100000Parties)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

void LireProgres100000Parties50000Ratees(benchmark::State& state) {
    const QTemporaryDir dossier;
    const QString chemin = Fichier(dossier, NbRatees);
    // Timed: the read that the window pays at the record's first use. The list of the
    // missed puzzles, which only the review of mistakes asks for, is checked outside.
    for (auto _ : state) {
        MagasinProgres magasin(chemin);
        benchmark::DoNotOptimize(magasin.Donnees().Reponses().size());
    }
    MagasinProgres magasin(chemin);
    if (magasin.Donnees().Ratees().size() != std::size_t(NbRatees))
        state.SkipWithError("the missed puzzles did not read back");
}
BENCHMARK(LireProgres100000Parties50000Ratees)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

void AjouterUnePartie(benchmark::State& state) {
    const QTemporaryDir dossier;
    MagasinProgres magasin(Fichier(dossier));
    magasin.Donnees();
    int i = 0;
    for (auto _ : state) {
        const TPartieJouee partie = Partie(i++);
        if (!magasin.Noter([&partie](TProgres& p) { p.AjouterPartie(partie); }))
            state.SkipWithError("the save failed");
    }
}
BENCHMARK(AjouterUnePartie)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

} // namespace
