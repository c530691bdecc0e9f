// Key preview: a window that watches the keys pressed in it before its focused control.
#pragma once

#include <QtCore/qnamespace.h>

class QObject;
class QWidget;

namespace platform {

// True when a key event arriving at watched is the first delivery of a key pressed in the
// window, not its propagation to the parents of the focused control. The first receiver
// is the window's own focus widget, or the window itself: the rule by which Qt picks it.
// (The application's focus widget is no guide: it is none while a modal box opened by a
// key's handler has just closed and the key goes on to the parents.)
bool isFirstKeyDelivery(const QWidget& window, const QObject* watched);

// The keys of the history of moves, in every window: Ctrl+Z takes back, Ctrl+Y and
// Ctrl+Shift+Z play again; with Alt, or Shift on Y, neither.
enum class HistoryKey { None, Undo, Redo };
HistoryKey historyKey(int key, Qt::KeyboardModifiers modifiers);

} // namespace platform
