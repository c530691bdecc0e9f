// Every colour the picture generator uses. Change one here and run the generator again.
#pragma once

#include <QColor>

namespace resgen::palette {

// The panel the pawns, the trophy and the strategy picture are shown on: the game makes this
// colour transparent, so it fills the bottom-left pixel of every bitmap.
inline const QColor Panel(240, 240, 240);

// Cast shadows on the panel and the glow that marks a selected cube, tetrahedron or disk.
inline const QColor Shadow(40, 40, 50);
inline const QColor SelectionGlow(255, 196, 0);

// Pawns. Each shape has two sets; the "free" colour turns into the "selected" one on a click.
inline const QColor ConeBlue(40, 110, 215);   // set 2, free
inline const QColor ConeOrange(245, 130, 20); // set 2, selected
inline const QColor ConeGreen(40, 165, 60);   // set 1, free
inline const QColor ConePink(240, 85, 170);   // set 1, selected
inline const QColor BallBlue(35, 105, 220);
inline const QColor BallRed(220, 35, 35);
inline const QColor BallGreen(40, 170, 55);
inline const QColor BallPurple(150, 60, 200);
inline const QColor CubeBlue(50, 95, 185); // cube_1a; cube_1b is a brighter blue
inline const QColor CubeBlueLit(60, 160, 255);
inline const QColor CubeGreen(45, 140, 70); // cube_2a; cube_2b is a brighter green
inline const QColor CubeGreenLit(70, 220, 90);
inline const QColor TetraOrange(215, 110, 25);
inline const QColor TetraOrangeLit(255, 165, 30);
inline const QColor TetraGreen(50, 140, 60);
inline const QColor TetraGreenLit(90, 215, 70);
inline const QColor CarWhite(246, 246, 244);
inline const QColor CarRed(215, 30, 35);
inline const QColor CarYellow(250, 205, 30);
inline const QColor CarBlue(30, 95, 210);
inline const QColor DiskBlue(40, 80, 165);
inline const QColor DiskBlueLit(50, 145, 245);
inline const QColor DiskOrange(215, 105, 25);
inline const QColor DiskOrangeLit(255, 160, 30);

// Details shared by the pawns.
inline const QColor Tyre(35, 35, 38);
inline const QColor Chrome(205, 210, 218);
inline const QColor CarGlass(150, 195, 230);
inline const QColor Headlight(255, 244, 190);
inline const QColor DiskShutter(196, 200, 208);
inline const QColor DiskLabel(250, 250, 245);
inline const QColor DiskLabelLine(150, 160, 185);

// Cursors.
inline const QColor CursorOutline(0, 0, 0);
inline const QColor CursorFill(255, 255, 255);

// Trophy.
inline const QColor Gold(232, 178, 40);
inline const QColor GoldLight(255, 240, 160);
inline const QColor GoldDark(140, 90, 10);
inline const QColor Plinth(70, 45, 30);
inline const QColor Plate(225, 205, 130);

// Strategy picture of the credits page.
inline const QColor StrategyPawn(200, 60, 40);
inline const QColor StrategyDigits(30, 50, 110);
inline const QColor StrategyRule(90, 90, 100);
inline const QColor StrategyResult(20, 130, 40);

// Tool bar and dialog pictures.
inline const QColor CoolbarTop(250, 251, 253);
inline const QColor CoolbarMiddle(234, 238, 243);
inline const QColor CoolbarBottom(214, 221, 230);
inline const QColor CoolbarEdge(178, 186, 198);
inline const QColor IconOutline(50, 55, 70);
inline const QColor InfoBlue(40, 110, 215);
inline const QColor CheckGreen(40, 170, 50);
inline const QColor PlayGreen(35, 160, 55);
inline const QColor QuitRed(210, 40, 40);
inline const QColor DoorWood(160, 100, 50);
inline const QColor GearSteel(140, 150, 165);
inline const QColor Player1(40, 100, 215);
inline const QColor Player2(215, 40, 40);
inline const QColor Skin(250, 205, 160);
inline const QColor GlobeSea(50, 130, 220);
inline const QColor GlobeLand(70, 175, 70);
inline const QColor Sparkle(255, 205, 30);
inline const QColor StarGold(250, 195, 20);
inline const QColor PencilBody(245, 190, 40);
inline const QColor PencilWood(240, 205, 150);
inline const QColor BulbGlass(255, 235, 110);
inline const QColor BulbBase(150, 155, 165);
inline const QColor ClockFace(255, 255, 250);
inline const QColor ClockRim(60, 110, 190);

// The balls of the window icon and of the about box logo, one colour a ball.
inline const QColor BallColours[] = {
    QColor(220, 40, 40),  QColor(40, 110, 220), QColor(40, 170, 60),
    QColor(245, 150, 20), QColor(150, 60, 200), QColor(250, 205, 30),
    QColor(30, 170, 190), QColor(235, 80, 160), QColor(120, 190, 40),
};

} // namespace resgen::palette
