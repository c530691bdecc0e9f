#include "board/Accessible.h"
#include "board/Geometrie.h"
#include "board/ObjNim.h"
#include "platform/io/Exceptions.h"

#include <QPainter>

TLigne::TLigne(TPlateau* owner, int n) : platform::Panel(owner) {
    NbAllum = n;
    for (int i = 1; i <= n; ++i) {
        auto* allum = new TAllum(this);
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

TPlateau& TLigne::Plateau() const {
    auto* plateau = dynamic_cast<TPlateau*>(parent());
    if (!plateau)
        throw platform::EInvalidCast();
    return *plateau;
}

int TLigne::Couleur() const {
    return Plateau().Couleur();
}

int TLigne::NbRestants() const {
    int n = 0;
    for (int i = 1; i <= NbAllum; ++i)
        if (Allums[i]->Etat != eaRetire)
            ++n;
    return n;
}

void TLigne::SignalerSelection() {
    Plateau().SelectionDansLigne(this);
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
    for (int i = 1; i <= NbAllum; ++i)
        if (Allums[i]->Retirer())
            retire = true;
    return retire;
}

int TLigne::Numero() const {
    const TPlateau& plateau = Plateau();
    for (int i = 1; i <= plateau.NbLignes; ++i)
        if (plateau.Lignes[i] == this)
            return i;
    return 0;
}

QString TLigne::NomAccessible() const {
    return FormatAccessible(Plateau().Textes.Ligne, {Numero(), NbRestants()});
}

void TLigne::paintEvent(QPaintEvent* event) {
    platform::Panel::paintEvent(event);
    auto* plateau = dynamic_cast<TPlateau*>(parent());
    if (!plateau || !plateau->FocusVisible())
        return;
    const TAllum* pion = plateau->PionFocus();
    if (!pion || pion->parent() != this)
        return;
    QPainter painter(this);
    painter.setPen(QPen(QColor(0, 0, 128), 2));
    painter.drawRect(pion->geometry().adjusted(-3, -3, 2, 2));
}
