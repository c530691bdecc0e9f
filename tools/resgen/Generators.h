// The picture families of the game, each drawn and written into the resource folder.
#pragma once

#include <QDir>

namespace resgen {

void makePawns(const QDir& res);     // the 24 pawn bitmaps
void makeCursors(const QDir& res);   // hand.cur, point.cur
void makeTrophy(const QDir& res);    // coupe.bmp
void makeStrategy(const QDir& res);  // vorel.bmp
void makeUiPictures(const QDir& ui); // the PNG pictures of res/ui
void makeIcons(const QDir& icons);   // the program's icon at the theme's sizes, res/icons
void makeSounds(const QDir& res);    // selection.wav, coup.wav, fin.wav

} // namespace resgen
