// A tool button whose actions for assistive technology run from the event loop, as a click
// or Space does: the caller of an action gets its answer at once, even when the button
// opens a modal dialog or a menu (Qt's own interface answers only once the dialog or menu
// closes, and for a menu that opens at once offers the action ShowMenu but does nothing).
// Like a click, the action waits while a computer's wait runs (Application::runAsInput).
#pragma once

#include <QToolButton>

namespace platform {

class ToolButton : public QToolButton {
public:
    explicit ToolButton(QWidget* parent);
};

} // namespace platform
