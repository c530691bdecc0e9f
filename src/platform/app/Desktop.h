// Placing top-level windows on the desktop.
#pragma once

class QWidget;

namespace platform {

// Centres the window, frame included, on the available area of its screen.
void centreOnDesktop(QWidget& window);

} // namespace platform
