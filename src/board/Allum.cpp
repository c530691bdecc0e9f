#include "board/ObjNim.h"
#include "platform/Exceptions.h"

TAllum::TAllum(TLigne* owner) : platform::Picture(owner) {
    resize(32, 32);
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
    if (Etat == eaLibre)
        Selectionner();
    else if (Etat == eaSelectionne)
        Deselectionner();
}

void TAllum::Selectionner() {
    // The board's bookkeeping first: it may unselect another row before this pawn changes.
    Ligne().SignalerSelection();
    Etat = eaSelectionne;
    Afficher();
}

void TAllum::Deselectionner() {
    if (Etat == eaRetire)
        return;
    Etat = eaLibre;
    Afficher();
}

bool TAllum::Retirer() {
    if (Etat != eaSelectionne)
        return false;
    Etat = eaRetire;
    Afficher();
    return true;
}

void TAllum::Remettre() {
    Etat = eaLibre;
    Afficher();
}

void TAllum::Afficher() {
    if (Etat == eaRetire) {
        setVisible(false);
        clearPicture();
        return;
    }
    setVisible(true);
    const TImagesCouleur& images = ImagesCouleurs[Ligne().Couleur()];
    const platform::Bitmap* picture = Etat == eaLibre ? images.Normale : images.Choisie;
    // Each pawn keeps its own copy: a later reload of the shared pictures does not
    // change it until it is shown again.
    setPicture(picture ? *picture : platform::Bitmap());
}
