// What the board gives to assistive technology through Qt's accessibility interface: each
// pawn is a check box named after its row, its number and its state, each row a group
// named after its number and its pawns left, the board a pane whose description says
// whose turn it is and whose focused child is the focused pawn; each turn is announced.
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>

class QAccessibleEvent;
class QWidget;
class TPlateau;

// Makes Qt ask this module for the interfaces of pawns, rows and boards (once).
void InstallerAccessibilite();

// Tells assistive technology that a pawn's state (and so its name) changed.
void SignalerEtatAccessible(QWidget& pion);
// Tells it that the keyboard focus moved to this pawn.
void SignalerFocusAccessible(QWidget& pion);
// Announces the board's TexteTour (whose turn it is, or who won): the board's description
// changes, and its announcer, a notification with that text for its name, is shown.
void SignalerTourAccessible(TPlateau& plateau);

// Sees every event the board sends, before Qt does (which passes events on only while a
// platform with accessibility is active). An empty hook removes it; returns the previous.
using AccessibleHook = std::function<void(QAccessibleEvent&)>;
AccessibleHook setAccessibleHook(AccessibleHook hook);
