/*
 * Builds one row of the board and passes selecting, showing, taking and putting back on to each of
 * its pawns, held in places 1 to NbAllum. The colour and the number of pawns left are not kept
 * here but asked of the board and its game each time. The selected row is likewise looked up in
 * the game at each use.
 */
#include "board/Accessible.h"
#include "board/Geometrie.h"
#include "board/ObjNim.h"
#include "platform/app/Application.h"
#include "platform/io/Format.h"

#include <QPainter>

// Pawn 3 stands at 2 * 42 + 10 = 94, and a row of three is 136 wide, which leaves the same margin
// of 10 after it.
TLigne::TLigne(TPlateau* owner, int n, int numero)
    : platform::Panel(owner), plateau_(*owner), numero_(numero) {
    NbAllum = n;
    for (int i = 1; i <= n; ++i) {
        auto* allum = new TAllum(this, i);
        Allums[i] = allum;
        allum->move((i - 1) * geometrie::PasPion + geometrie::MargePion, geometrie::HautPion);
    }
    resize(geometrie::LargeurLigne(n), height());
    setBevelOuter(platform::Bevel::Lowered);
    setBevelInner(platform::Bevel::Raised);
}

TLigne::~TLigne() {
    for (int i = 1; i <= NbAllum; ++i) {
        delete Allums[i];
        Allums[i] = nullptr;
    }
}

void TLigne::paintEvent(QPaintEvent* event) {
    platform::Panel::paintEvent(event);
    platform::guard([this] {
        const AnimationPions& animations = Plateau().Animations();
        if (animations.Disparitions(*this)) {
            QPainter painter(this);
            animations.PeindreDisparitions(*this, painter);
        }
    });
}

int TLigne::Couleur() const {
    return Plateau().Couleur();
}

int TLigne::NbRestants() const {
    return Plateau().Jeu().NbRestants(numero_);
}

void TLigne::ToutDeselectionner() {
    for (int i = 1; i <= NbAllum; ++i)
        Allums[i]->Deselectionner();
}

void TLigne::ToutRemettre() {
    for (int i = 1; i <= NbAllum; ++i)
        Allums[i]->Remettre();
}

void TLigne::ToutAfficher() {
    for (int i = 1; i <= NbAllum; ++i)
        Allums[i]->Afficher();
}

bool TLigne::RetirerSelection() {
    bool retire = false;
    // Every pawn must be asked, so the loop does not stop at the first one taken.
    for (int i = 1; i <= NbAllum; ++i)
        if (Allums[i]->Retirer())
            retire = true;
    return retire;
}

QString TLigne::NomAccessible() const {
    const TTextesPlateau& textes = Plateau().Textes;
    // While a position is set out, a marked pawn is one taken off.
    int restants = NbRestants();
    if (Plateau().Edition)
        for (int i = 1; i <= NbAllum; ++i)
            restants -= Allums[i]->Etat == eaSelectionne;
    // Five pawns left with two marked are announced as three.
    return platform::formatOrAsWritten(restants == 1 ? textes.LigneUnPion : textes.Ligne,
                                       {Numero(), restants});
}

TLigneSel::operator TLigne*() const {
    const int ligne = plateau_.Jeu().LigneSel();
    // A number outside the board's rows gives null, before Lignes is indexed.
    return ligne >= 1 && ligne <= plateau_.NbLignes ? plateau_.Lignes[ligne] : nullptr;
}
