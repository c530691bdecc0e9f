/*
 * Builds the pyramid of rows and keeps its pawns in step with the game, which holds the position.
 * A click or Space goes to the game, whose change notice comes back to Synchroniser: it refreshes
 * the pawns that differ, then moves the focus off a pawn that is gone and updates the frame. The
 * keyboard focus is a row and a pawn number, not a pointer, so it outlives the pawn's removal and
 * tells where to look for the nearest one left. The pictures are global, filled by the constructor
 * and released with the pieces.
 */
#include "board/Accessible.h"
#include "board/CadreFocus.h"
#include "board/Geometrie.h"
#include "board/ObjNim.h"
#include "platform/app/Application.h"
#include "platform/io/DoubleSize.h"

#include <QKeyEvent>
#include <algorithm>
#include <cstdlib>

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

TPlateau::TPlateau(QWidget* owner, int n, int forme, Partie* jeu)
    : platform::Panel(owner), jeu_(jeu ? *jeu : *new Partie(this)), NbClics(jeu_.NbClics()) {
    InstallerAccessibilite();
    setFocusPolicy(Qt::TabFocus);
    animations_ = new AnimationPions(this);
    // Set before the rows exist: if one fails to build, DetruirePieces goes through null entries,
    // which delete accepts.
    NbLignes = n;
    try {
        int c = 1;
        for (int i = 1; i <= n; ++i) {
            auto* ligne = new TLigne(this, c, i);
            Lignes[i] = ligne;
            // Row i has 2i - 1 pawns. Row 3 has 5, so it starts 5 / 2 = 2 steps left of row 1,
            // which centres the pyramid.
            ligne->move(geometrie::LargeurPlateau(n) / 2 - (c / 2) * geometrie::PasPion -
                            geometrie::DecalageLigne,
                        i * geometrie::HauteurLigne);
            c += 2;
        }
        setGeometry(0, geometrie::HautPlateau, geometrie::LargeurPlateau(n),
                    geometrie::HauteurPlateau(n));
        setBevelInner(platform::Bevel::Lowered);
        setBevelOuter(platform::Bevel::None);
        cadre_ = new CadreFocus(this);
        // After the rows and cadre_, which Synchroniser uses as soon as the game reports a change.
        jeu_.Ecouter(this, [this](Partie::Changements) { Synchroniser(); });
        // ChargerImages reads these through value(), which throws on an empty optional.
        for (int couleur : {1, 2}) {
            ImagesCouleurs[couleur].Normale.emplace();
            ImagesCouleurs[couleur].Choisie.emplace();
        }
        // A game given is left as it stands, for the caller to start; the board's own is started
        // here.
        if (jeu) {
            ChargerImages(forme);
        } else {
            jeu_.Commencer(n);
            Reinitialiser(forme);
        }
    } catch (...) {
        // A constructor that throws does not get its destructor run, so the rows and the global
        // pictures are released here.
        DetruirePieces();
        throw;
    }
}

TPlateau::~TPlateau() {
    DetruirePieces();
}

void TPlateau::DetruirePieces() {
    // The motion stops before the pawns it draws are deleted.
    animations_->Arreter();
    // Skips what a failed construction never built.
    for (int i = 1; i <= NbLignes; ++i) {
        delete Lignes[i];
        // Synchroniser gives up at a null row, should the game report a change during the
        // destruction.
        Lignes[i] = nullptr;
    }
    for (int couleur : {1, 2}) {
        ImagesCouleurs[couleur].Normale.reset();
        ImagesCouleurs[couleur].Choisie.reset();
    }
}

void TPlateau::Synchroniser() {
    for (int i = 1; i <= NbLignes; ++i) {
        TLigne* ligne = Lignes[i];
        if (!ligne) // being destroyed
            return;
        for (int j = 1; j <= ligne->NbAllum; ++j)
            if (ligne->Allums[j]->Etat != ligne->Allums[j]->montre_)
                ligne->Allums[j]->Afficher();
    }
    // After the pawns: the focused one may just have been taken. The frame is updated even when
    // the focus has not moved.
    AjusterFocus();
    MontrerCadre();
}

// The move is the game's: the board only shows it.
bool TPlateau::ValiderSelection(int couleur, std::optional<TTypeJoueur> genre) {
    return jeu_.Jouer(couleur, genre).genre != IssueCoup::Genre::Refuse;
}

int TPlateau::NbLignesRestantes() const {
    return jeu_.NbLignesRestantes();
}

void TPlateau::ChargerImages(int forme) {
    const QString dossier = platform::Application::exeDir();
    // Any other shape keeps the pictures already loaded; the rows are shown again all the same.
    if (forme >= 1 && forme <= 6) {
        // Same order as the columns of Fichiers: shape 1 with k = 2 loads cone_vert.bmp as the
        // free pawn of colour set 1.
        std::optional<platform::Bitmap>* images[4] = {
            &ImagesCouleurs[2].Normale, &ImagesCouleurs[2].Choisie, &ImagesCouleurs[1].Normale,
            &ImagesCouleurs[1].Choisie};
        for (int k = 0; k < 4; ++k)
            platform::loadWithDoubleSize(images[k]->value(),
                                         dossier + QLatin1String(Fichiers[forme - 1][k]));
    }
    for (int i = 1; i <= NbLignes; ++i)
        Lignes[i]->ToutAfficher();
}

void TPlateau::Reinitialiser(int forme) {
    ChargerImages(forme);
    jeu_.AnnulerSelection();
    for (int i = 1; i <= NbLignes; ++i)
        Lignes[i]->ToutRemettre();
}

// Null when the focus lies outside the board or its pawn is taken. The numbers themselves stay,
// for AjusterFocus to start from.
TAllum* TPlateau::PionFocus() const {
    if (focusLigne_ < 1 || focusLigne_ > NbLignes)
        return nullptr;
    const TLigne* ligne = Lignes[focusLigne_];
    if (focusPion_ < 1 || focusPion_ > ligne->NbAllum)
        return nullptr;
    TAllum* pion = ligne->Allums[focusPion_];
    return pion->Etat == eaRetire ? nullptr : pion;
}

namespace {
// The middle of a pawn across the board: rows are shifted, so pawns above each other
// have different numbers.
int Milieu(const TPlateau& plateau, int ligne, int pion) {
    return plateau.Lignes[ligne]->x() + plateau.Lignes[ligne]->Allums[pion]->x() +
           geometrie::TaillePion / 2;
}

// The pawn left in a row whose middle is nearest x (the left one of two), or 0.
int PlusProche(const TPlateau& plateau, int ligne, int x) {
    int meilleur = 0;
    for (int i = 1; i <= plateau.Lignes[ligne]->NbAllum; ++i)
        if (plateau.Lignes[ligne]->Allums[i]->Etat != eaRetire &&
            (meilleur == 0 || std::abs(Milieu(plateau, ligne, i) - x) <
                                  std::abs(Milieu(plateau, ligne, meilleur) - x)))
            meilleur = i;
    return meilleur;
}
} // namespace

void TPlateau::AjusterFocus() {
    if (PionFocus())
        return;
    // The nearest pawn left: in the same row first, then in the nearest row.
    const int x = focusLigne_ >= 1 && focusLigne_ <= NbLignes && focusPion_ >= 1 &&
                          focusPion_ <= Lignes[focusLigne_]->NbAllum
                      ? Milieu(*this, focusLigne_, focusPion_)
                      : 0;
    // The inner max keeps the upper bound at 1 or more, as clamp needs, on a board with no rows.
    const int depart = std::clamp(focusLigne_, 1, std::max(NbLignes, 1));
    // From row 3 the order is 3, 2, 4, 1, 5: at equal distance the upper row wins. With no pawn
    // left the focus stays where it was.
    for (int ecart = 0; ecart <= NbLignes; ++ecart)
        for (int ligne : {depart - ecart, depart + ecart}) {
            if (ligne < 1 || ligne > NbLignes || Lignes[ligne]->NbRestants() == 0)
                continue;
            focusLigne_ = ligne;
            focusPion_ = PlusProche(*this, ligne, x);
            FocusChange();
            return;
        }
}

void TPlateau::DeplacerFocus(int dLigne, int dPion) {
    TAllum* actuel = PionFocus();
    if (!actuel) {
        // No pawn to start from: the key is spent on finding one.
        AjusterFocus();
        return;
    }
    if (dPion != 0) {
        // Steps over the pawns taken: with pawn 3 gone, Right goes from 2 to 4. Past the end of
        // the row the focus does not move.
        for (int i = focusPion_ + dPion; i >= 1 && i <= Lignes[focusLigne_]->NbAllum; i += dPion)
            if (Lignes[focusLigne_]->Allums[i]->Etat != eaRetire) {
                focusPion_ = i;
                break;
            }
    } else {
        // Up and down keep the position across the board, not the pawn's number, and pass over
        // empty rows.
        const int x = Milieu(*this, focusLigne_, focusPion_);
        for (int ligne = focusLigne_ + dLigne; ligne >= 1 && ligne <= NbLignes; ligne += dLigne) {
            if (Lignes[ligne]->NbRestants() == 0)
                continue;
            focusLigne_ = ligne;
            focusPion_ = PlusProche(*this, ligne, x);
            break;
        }
    }
    // At an edge nothing moved, so nothing is announced again.
    if (PionFocus() != actuel)
        FocusChange();
}

void TPlateau::MontrerCadre() {
    cadre_->Entourer(FocusVisible() ? PionFocus() : nullptr);
}

void TPlateau::FocusChange() {
    MontrerCadre();
    // Assistive technology is told just while the board has the keyboard: a pawn taken meanwhile
    // must not draw the reader here.
    if (TAllum* pion = PionFocus(); pion && hasFocus())
        SignalerFocusAccessible(*pion);
}

void TPlateau::keyPressEvent(QKeyEvent* event) {
    // The three tables are read together: k = 1 is Up, one row less and the same pawn.
    const int dLigne[] = {0, -1, 0, 1};
    const int dPion[] = {-1, 0, 1, 0};
    const int fleches[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        platform::Panel::keyPressEvent(event);
        return;
    }
    for (int k = 0; k < 4; ++k)
        if (event->key() == fleches[k]) {
            platform::guard([&] {
                // Read before the flag is set: the first arrow must show the frame even when the
                // focus cannot move, as with Left on the first pawn.
                const bool montrer = !focusVisible_;
                focusVisible_ = true;
                DeplacerFocus(dLigne[k], dPion[k]);
                if (montrer)
                    FocusChange();
            });
            return;
        }
    if (event->key() == Qt::Key_Space) {
        platform::guard([this] {
            focusVisible_ = true;
            // Space then acts on a pawn still there, or on none if the board is empty.
            AjusterFocus();
            if (TAllum* pion = PionFocus())
                pion->Basculer();
            MontrerCadre();
        });
        return;
    }
    platform::Panel::keyPressEvent(event);
}

void TPlateau::focusInEvent(QFocusEvent* event) {
    platform::Panel::focusInEvent(event);
    // Arriving by Tab shows the frame at once; another reason leaves the flag as the keyboard last
    // set it.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        focusVisible_ = true;
    platform::guard([this] {
        AjusterFocus();
        FocusChange();
    });
}

void TPlateau::focusOutEvent(QFocusEvent* event) {
    platform::Panel::focusOutEvent(event);
    // The board no longer has the focus, so the frame gets no pawn. focusVisible_ is kept, and the
    // frame returns with the focus.
    MontrerCadre();
}
