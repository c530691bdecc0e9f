#include "board/Accessible.h"
#include "board/Geometrie.h"
#include "board/ObjNim.h"
#include "platform/io/Exceptions.h"

TAllum::TAllum(TLigne* owner) : platform::Picture(owner) {
    resize(geometrie::TaillePion, geometrie::TaillePion);
    setCursorIndex(1);
    setTransparent(true);
}

TLigne& TAllum::Ligne() const {
    auto* ligne = dynamic_cast<TLigne*>(parent());
    if (!ligne)
        throw platform::EInvalidCast();
    return *ligne;
}

void TAllum::Click() {
    Basculer();
}

void TAllum::Basculer() {
    if (Etat == eaLibre)
        Selectionner();
    else if (Etat == eaSelectionne)
        Deselectionner();
}

int TAllum::Numero() const {
    const TLigne& ligne = Ligne();
    for (int i = 1; i <= ligne.NbAllum; ++i)
        if (ligne.Allums[i] == this)
            return i;
    return 0;
}

QString TAllum::NomAccessible() const {
    const TTextesPlateau& textes = Ligne().Plateau().Textes;
    return FormatAccessible(Etat == eaSelectionne ? textes.PionSelectionne : textes.Pion,
                            {Ligne().Numero(), Numero()});
}

void TAllum::Selectionner() {
    // The board's bookkeeping first: it may unselect another row before this pawn changes.
    Ligne().SignalerSelection();
    Etat = eaSelectionne;
    Afficher();
    SignalerEtatAccessible(*this);
}

void TAllum::Deselectionner() {
    if (Etat == eaRetire)
        return;
    const bool change = Etat != eaLibre;
    Etat = eaLibre;
    Afficher();
    if (change)
        SignalerEtatAccessible(*this);
}

bool TAllum::Retirer() {
    if (Etat != eaSelectionne)
        return false;
    Etat = eaRetire;
    Afficher();
    SignalerEtatAccessible(*this);
    return true;
}

void TAllum::Remettre() {
    const bool change = Etat != eaLibre;
    Etat = eaLibre;
    Afficher();
    if (change)
        SignalerEtatAccessible(*this);
}

void TAllum::Afficher() {
    if (Etat == eaRetire) {
        setVisible(false);
        clearPicture();
        return;
    }
    setVisible(true);
    const TImagesCouleur& images = ImagesCouleurs[Ligne().Couleur()];
    const std::optional<platform::Bitmap>& picture =
        Etat == eaLibre ? images.Normale : images.Choisie;
    // Each pawn keeps its own copy: a later reload of the shared pictures does not
    // change it until it is shown again.
    setPicture(picture ? *picture : platform::Bitmap());
}
