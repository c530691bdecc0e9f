// The frames of the pawns' motion: a game of 9 rows in the main window, played by hand
// move after move (three pawns selected, then taken), each motion left to run in the
// event loop. Every paint of a board's pawn or row is recorded; paints less than 2 ms
// apart are one frame. Printed: the interval between frames while pawns move (median,
// 95th percentile, worst), the frames per motion, against the screen's rate.
//
// Goal (printed, never asserted): frames at the screen's rate, none later than 20 ms at
// the 95th percentile.
//
// Run: build/tests/bench/pionnade_frame_bench [moves], on the offscreen platform by
// default, or in a real X server: QT_QPA_PLATFORM=xcb under Xvfb.
#include "board/ObjNim.h"
#include "main/AccueilNim.h"
#include "platform/app/Application.h"
#include "platform/app/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double Objectif = 20.0; // ms, the 95th percentile of the intervals

// Records when a pawn or a row of the board is painted.
class Peintures : public QObject {
public:
    explicit Peintures(const QElapsedTimer& horloge) : horloge_(horloge) {}
    std::vector<double> instants; // ms

protected:
    bool eventFilter(QObject* objet, QEvent* event) override {
        if (event->type() == QEvent::Paint &&
            (dynamic_cast<TAllum*>(objet) || dynamic_cast<TLigne*>(objet)))
            instants.push_back(horloge_.nsecsElapsed() / 1e6);
        return false;
    }

private:
    const QElapsedTimer& horloge_;
};

void Attendre(int ms) {
    QEventLoop boucle;
    QTimer::singleShot(ms, Qt::PreciseTimer, &boucle, &QEventLoop::quit);
    boucle.exec();
}

// Runs the event loop until no pawn moves; the paints meanwhile are one motion's.
std::vector<double> Motion(Peintures& peintures) {
    peintures.instants.clear();
    QElapsedTimer limite;
    limite.start();
    while (Plateau && Plateau->Animations().EnCours() && limite.elapsed() < 2000)
        Attendre(1);
    std::vector<double> images;
    for (double t : peintures.instants)
        if (images.empty() || t - images.back() >= 2)
            images.push_back(t);
    return images;
}

double Centile(std::vector<double> valeurs, double p) {
    if (valeurs.empty())
        return 0;
    std::sort(valeurs.begin(), valeurs.end());
    return valeurs[std::min(valeurs.size() - 1, size_t(p * (valeurs.size() - 1) + 0.5))];
}

double Charge() {
    std::ifstream f("/proc/loadavg");
    double charge = 0;
    f >> charge;
    return charge;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int coups = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    platform::Application::setExeName(QStringLiteral(PIONNADE_DATA_DIR "pionnade"));

    // The end of a game announces its winner without waiting for anyone.
    platform::setModalHook([](QDialog&) {});
    platform::setMessageHook([](platform::MessageKind, const QString&, const QString&) {});
    TAccueil accueil;
    accueil.show();
    accueil.M_Animations->setChecked(true);
    accueil.BoxNbLignes->setCurrentIndex(6);
    accueil.NouvellePartie();
    Attendre(200);

    QElapsedTimer horloge;
    horloge.start();
    Peintures peintures(horloge);
    app.installEventFilter(&peintures);

    std::vector<double> intervalles;
    // The same but each motion's first, which holds the change that started it.
    std::vector<double> apresLePremier;
    std::vector<int> imagesParMotion;
    for (int coup = 0; coup < coups; ++coup) {
        if (!accueil.B_Jouer->isEnabled())
            accueil.NouvellePartie();
        // The fullest row: three of its pawns selected, then taken.
        int ligne = 1;
        for (int l = 1; l <= Plateau->NbLignes; ++l)
            if (Plateau->Lignes[l]->NbRestants() > Plateau->Lignes[ligne]->NbRestants())
                ligne = l;
        for (int i = 1, pris = 0; i <= Plateau->Lignes[ligne]->NbAllum && pris < 3; ++i)
            if (Plateau->Lignes[ligne]->Allums[i]->Etat == eaLibre) {
                Plateau->Lignes[ligne]->Allums[i]->Selectionner();
                ++pris;
            }
        for (int etape = 0; etape < 2; ++etape) {
            if (etape == 1)
                accueil.ValiderCoup();
            const std::vector<double> images = Motion(peintures);
            imagesParMotion.push_back(int(images.size()));
            for (size_t k = 1; k < images.size(); ++k) {
                intervalles.push_back(images[k] - images[k - 1]);
                if (k > 1)
                    apresLePremier.push_back(images[k] - images[k - 1]);
            }
        }
        Attendre(30);
    }

    const QScreen* ecran = QGuiApplication::primaryScreen();
    const double frequence = ecran ? ecran->refreshRate() : 0;
    std::vector<double> parMotion(imagesParMotion.begin(), imagesParMotion.end());
    const double p95 = Centile(intervalles, 0.95);
    std::printf("platform %s, screen rate %.1f Hz (a frame every %.1f ms), load %.2f\n",
                qPrintable(QGuiApplication::platformName()), frequence,
                frequence > 0 ? 1000 / frequence : 0.0, Charge());
    std::printf("%d moves, %zu motions (selection %d ms, taking %d ms), %zu intervals\n", coups,
                imagesParMotion.size(), AnimationPions::DureeTransition,
                AnimationPions::DureeDisparition, intervalles.size());
    std::printf("interval between frames: median %.1f ms, p95 %.1f ms, worst %.1f ms\n",
                Centile(intervalles, 0.5), p95, Centile(intervalles, 1.0));
    std::printf("the same but each motion's first: p95 %.1f ms, worst %.1f ms\n",
                Centile(apresLePremier, 0.95), Centile(apresLePremier, 1.0));
    std::printf("frames per motion: median %.0f, least %.0f\n", Centile(parMotion, 0.5),
                Centile(parMotion, 0.0));
    std::printf("goal: p95 <= %.0f ms: %s\n", Objectif, p95 <= Objectif ? "met" : "missed");
    return 0;
}
