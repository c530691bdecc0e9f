// The progress record of 100,000 games: read from its file into the record (goal: 50 ms at
// most), and one game added and saved, synced to the disk (goal: 5 ms at most, whatever the
// size of the record, as a save adds one line).
#include "game/ProgresTexte.h"
#include "main/MagasinProgres.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int NbParties = 100000;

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

// A record file of NbParties games, one save each, as the program leaves it.
QString Fichier(const QTemporaryDir& dossier) {
    TProgres progres;
    for (int i = 0; i < NbParties; ++i)
        progres.AjouterPartie(Partie(i));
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

void AjouterUnePartie(benchmark::State& state) {
    const QTemporaryDir dossier;
    MagasinProgres magasin(Fichier(dossier));
    magasin.Donnees();
    int i = 0;
    for (auto _ : state) {
        magasin.Donnees().AjouterPartie(Partie(i++));
        if (!magasin.Enregistrer())
            state.SkipWithError("the save failed");
    }
}
BENCHMARK(AjouterUnePartie)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

} // namespace
