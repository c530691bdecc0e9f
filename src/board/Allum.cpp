/*
 * Behaviour of one pawn, whose state lives in the game: TEtatPion reads and writes it there by row
 * and pawn number, so that Etat can be used like a plain variable. Clicks and toggles ask the game
 * for a change, and Afficher then brings the widget into line with the result. The state last
 * shown is kept apart, which is how Afficher tells a real change from a mere repeat.
 */
#include "board/Accessible.h"
#include "board/Geometrie.h"
#include "board/ObjNim.h"
#include "platform/app/Application.h"
#include "platform/io/Format.h"

#include <QPainter>

TEtatPion::operator TEtatAllum() const {
    return pion_.Jeu().Etat(pion_.Ligne().Numero(), pion_.Numero());
}

TEtatPion& TEtatPion::operator=(TEtatAllum etat) {
    pion_.Jeu().Placer(pion_.Ligne().Numero(), pion_.Numero(), etat);
    return *this;
}

TAllum::TAllum(TLigne* owner, int numero)
    : platform::Picture(owner), ligne_(*owner), jeu_(owner->Plateau().Jeu()), numero_(numero) {
    resize(geometrie::TaillePion, geometrie::TaillePion);
    setCursorIndex(1);
    setTransparent(true);
}

void TAllum::Click() {
    Basculer();
}

// A pawn already taken matches neither case, so nothing happens. The else keeps a pawn just
// selected from being let go in the same call.
void TAllum::Basculer() {
    if (Etat == eaLibre)
        Selectionner();
    else if (Etat == eaSelectionne)
        Deselectionner();
}

QString TAllum::NomAccessible() const {
    const TTextesPlateau& textes = Ligne().Plateau().Textes;
    return platform::formatOrAsWritten(Etat == eaSelectionne ? textes.PionSelectionne : textes.Pion,
                                       {Ligne().Numero(), Numero()});
}

// The game keeps the state and tells the board, which shows every pawn that changed; a
// pawn that the call leaves as it was is shown again here.
void TAllum::Selectionner() {
    Jeu().Selectionner(Ligne().Numero(), Numero());
}

void TAllum::Deselectionner() {
    if (Etat == eaSelectionne)
        Jeu().Deselectionner(Ligne().Numero(), Numero());
    else if (Etat == eaLibre)
        Afficher();
}

bool TAllum::Retirer() {
    return Jeu().Retirer(Ligne().Numero(), Numero());
}

void TAllum::Remettre() {
    if (Etat == eaLibre)
        Afficher();
    else
        Jeu().Remettre(Ligne().Numero(), Numero());
}

void TAllum::Afficher() {
    // Read once, so that the motion, the picture and the event below agree. The animation must be
    // told before the visibility and the picture change, because it copies the pawn's present look
    // as its starting image.
    const TEtatAllum etat = Etat;
    if (etat != montre_)
        Ligne().Plateau().Animations().Changement(*this, montre_, etat);
    if (etat == eaRetire) {
        setVisible(false);
        clearPicture();
    } else {
        setVisible(true);
        const TImagesCouleur& images = ImagesCouleurs[Ligne().Couleur()];
        const std::optional<platform::Bitmap>& picture =
            etat == eaLibre ? images.Normale : images.Choisie;
        // Each pawn keeps its own copy: a later reload of the shared pictures does not
        // change it until it is shown again.
        setPicture(picture ? *picture : platform::Bitmap());
    }
    // A repeat of the same state renews the picture but sends no event. The new state is stored
    // first, then announced.
    if (etat != montre_) {
        montre_ = etat;
        SignalerEtatAccessible(*this);
    }
}

// Only one of the two paints: the animation during a change of picture, the base class the rest of
// the time.
void TAllum::paintEvent(QPaintEvent* event) {
    bool anime = false;
    platform::guard([&] {
        const AnimationPions& animations = Ligne().Plateau().Animations();
        anime = animations.Anime(*this);
        if (anime) {
            QPainter painter(this);
            animations.PeindrePion(*this, painter);
        }
    });
    if (!anime)
        platform::Picture::paintEvent(event);
}
