/*
 * Sets a looked-up cursor on a widget, or unsets it so an earlier one does not linger.
 */
#include "platform/widgets/ControlCursor.h"

#include <QWidget>

namespace platform {

namespace Cursors {

void apply(QWidget& widget, int index) {
    if (auto cursor = get(index))
        widget.setCursor(*cursor);
    else
        widget.unsetCursor();
}

} // namespace Cursors

} // namespace platform
