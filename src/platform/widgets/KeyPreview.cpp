/*
 * Decides, without keeping any state, whether a key event is at its first receiver and which
 * history command a key stands for.
 */
#include "platform/widgets/KeyPreview.h"

#include <QWidget>

namespace platform {

bool isFirstKeyDelivery(const QWidget& window, const QObject* watched) {
    const QWidget* focus = window.focusWidget();
    return watched == (focus ? focus : &window);
}

HistoryKey historyKey(int key, Qt::KeyboardModifiers modifiers) {
    // Other modifier bits, such as the keypad's, are dropped because the comparisons below need an
    // exact match.
    const Qt::KeyboardModifiers mods =
        modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    if (key == Qt::Key_Z && mods == Qt::ControlModifier)
        return HistoryKey::Undo;
    if ((key == Qt::Key_Y && mods == Qt::ControlModifier) ||
        (key == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier)))
        return HistoryKey::Redo;
    return HistoryKey::None;
}

} // namespace platform
