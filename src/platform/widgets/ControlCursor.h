// Controls take their cursor from the process-wide table of custom cursors.
#pragma once

#include "platform/io/Cursors.h"

class QWidget;

namespace platform {

namespace Cursors {
// Gives the widget the cursor of that index, or the default cursor when it is undefined.
void apply(QWidget& widget, int index);
} // namespace Cursors

} // namespace platform
