// Where the teaching view goes on the screen: beside the main window, else below or above
// it, so that it covers neither the tool bar nor the board; the main window moves aside
// when that alone makes room; with no room at all, the view keeps off the tool bar and
// covers as little of the pawns' rows as it can. Plain geometry, in the screen's logical
// pixels, frames included.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

struct TPlaceEnseignement {
    QPoint Vue;     // the view's frame's top left corner
    QPoint Fenetre; // the main window's, moved only to make room
};

// ecran: the screen's available area; fenetre: the main window's frame; barre: the tool
// bar's area and lignes: the rows of pawns, on the screen; vue: the view's frame's size.
TPlaceEnseignement PlacerEnseignement(const QRect& ecran, const QRect& fenetre, const QRect& barre,
                                      const std::vector<QRect>& lignes, const QSize& vue);
