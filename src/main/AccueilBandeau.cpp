// The line under the board in the puzzle mode and the position editor: the task, the
// puzzle's rating and the player's, then the verdict; the editor's instruction. A caption
// is cut on a small board, so the window grows by the line's height to show it whole; the
// size of a game's window is left as it is.
#include "board/Geometrie.h"
#include "main/AccueilNim.h"
#include "main/Enigmes.h"
#include "main/ModeLecons.h"

#include <QComboBox>
#include <QLabel>

namespace {
constexpr int MargeBandeau = 6;
} // namespace

QString TAccueil::TexteBandeau() const {
    if (EnEdition)
        return TexteLigneEdition;
    if (Enigmes && Enigmes->Actif())
        return Enigmes->TexteAccessible();
    if (Lecons && Lecons->Actif())
        return Lecons->TexteAccessible();
    return QString();
}

void TAccueil::AfficherBandeau() {
    const QString texte = TexteBandeau();
    const int n = BoxNbLignes ? BoxNbLignes->currentIndex() + 3 : 0;
    const int largeur = geometrie::LargeurFenetre(n);
    const int hauteur = geometrie::HauteurFenetre(n);
    if (texte.isEmpty()) {
        if (Bandeau && Bandeau->isVisible()) {
            Bandeau->hide();
            setFixedSize(largeur, hauteur);
        }
        return;
    }
    if (!Bandeau) {
        Bandeau = new QLabel(this);
        Bandeau->setObjectName(QStringLiteral("Bandeau"));
        Bandeau->setTextFormat(Qt::PlainText);
        Bandeau->setWordWrap(true);
        Bandeau->setMargin(MargeBandeau);
        Bandeau->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Bandeau->setFocusPolicy(Qt::NoFocus);
    }
    Bandeau->setText(texte);
    const int haut = Bandeau->heightForWidth(largeur);
    Bandeau->setGeometry(0, hauteur, largeur, haut);
    Bandeau->show();
    if (size() != QSize(largeur, hauteur + haut))
        setFixedSize(largeur, hauteur + haut);
}

void TAccueil::RendreClavier() {
    if (!isVisible())
        return;
    activateWindow();
    if (Plateau)
        Plateau->setFocus(Qt::OtherFocusReason);
}
