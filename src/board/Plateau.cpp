#include "board/ObjNim.h"
#include "platform/Application.h"
#include "platform/DoubleSize.h"

std::array<TImagesCouleur, 3> ImagesCouleurs{};

namespace {
// The four files of each shape, in loading order: free and selected of colour set 2,
// then free and selected of colour set 1.
constexpr const char* Fichiers[6][4] = {
    {"res/cone_bleu.bmp", "res/cone_orange.bmp", "res/cone_vert.bmp", "res/cone_rose.bmp"},
    {"res/boule_bleue.bmp", "res/boule_rouge.bmp", "res/boule_verte.bmp", "res/boule_mauve.bmp"},
    {"res/cube_1a.bmp", "res/cube_1b.bmp", "res/cube_2a.bmp", "res/cube_2b.bmp"},
    {"res/tetra_orange1.bmp", "res/tetra_orange2.bmp", "res/tetra_vert1.bmp",
     "res/tetra_vert2.bmp"},
    {"res/vw_blanche.bmp", "res/vw_rouge.bmp", "res/vw_jaune.bmp", "res/vw_bleue.bmp"},
    {"res/disk_bleu1.bmp", "res/disk_bleu2.bmp", "res/disk_orange1.bmp", "res/disk_orange2.bmp"},
};
} // namespace

TPlateau::TPlateau(QWidget* owner, int n, int forme) : platform::Panel(owner) {
    FCouleur = 2;
    NbLignes = n;
    try {
        int c = 1;
        for (int i = 1; i <= n; ++i) {
            auto* ligne = new TLigne(this, c);
            Lignes[i] = ligne;
            ligne->move(n * 50 - (c / 2) * 42 - 25, i * 50);
            c += 2;
        }
        setGeometry(0, 28, n * 100, n * 50 + 100);
        setBevelInner(platform::Bevel::Lowered);
        setBevelOuter(platform::Bevel::None);
        ImagesCouleurs[1].Normale = new platform::Bitmap;
        ImagesCouleurs[1].Choisie = new platform::Bitmap;
        ImagesCouleurs[2].Normale = new platform::Bitmap;
        ImagesCouleurs[2].Choisie = new platform::Bitmap;
        Reinitialiser(forme);
    } catch (...) {
        DetruirePieces();
        throw;
    }
}

TPlateau::~TPlateau() {
    DetruirePieces();
}

void TPlateau::DetruirePieces() {
    // Skips what a failed construction never built.
    for (int i = 1; i <= NbLignes; ++i) {
        delete Lignes[i];
        Lignes[i] = nullptr;
    }
    LigneSel = nullptr;
    for (platform::Bitmap** picture : {&ImagesCouleurs[1].Normale, &ImagesCouleurs[1].Choisie,
                                       &ImagesCouleurs[2].Normale, &ImagesCouleurs[2].Choisie}) {
        delete *picture;
        *picture = nullptr;
    }
}

void TPlateau::SelectionDansLigne(TLigne* ligne) {
    if (LigneSel == nullptr) {
        LigneSel = ligne;
        NbClics = 1;
    } else if (ligne == LigneSel) {
        ++NbClics;
    } else {
        NbClics = 1;
        LigneSel->ToutDeselectionner();
        LigneSel = ligne;
    }
}

bool TPlateau::ValiderSelection(int couleur) {
    // Callers validate only after a selection; without one there is nothing to take.
    if (LigneSel == nullptr)
        return false;
    const bool retire = LigneSel->RetirerSelection();
    if (retire)
        FCouleur = couleur;
    return retire;
}

int TPlateau::NbLignesRestantes() const {
    int n = 0;
    for (int i = 1; i <= NbLignes; ++i)
        if (Lignes[i]->NbRestants() > 0)
            ++n;
    return n;
}

void TPlateau::ChargerImages(int forme) {
    const QString dossier = platform::Application::exeDir();
    if (forme >= 1 && forme <= 6) {
        platform::Bitmap* images[4] = {ImagesCouleurs[2].Normale, ImagesCouleurs[2].Choisie,
                                       ImagesCouleurs[1].Normale, ImagesCouleurs[1].Choisie};
        for (int k = 0; k < 4; ++k)
            platform::loadWithDoubleSize(*images[k],
                                         dossier + QLatin1String(Fichiers[forme - 1][k]));
    }
    for (int i = 1; i <= NbLignes; ++i)
        Lignes[i]->ToutAfficher();
}

void TPlateau::Reinitialiser(int forme) {
    ChargerImages(forme);
    LigneSel = nullptr;
    for (int i = 1; i <= NbLignes; ++i)
        Lignes[i]->ToutRemettre();
}
