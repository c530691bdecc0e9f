// What the controls call a click: a left press on the control, then a left release still
// inside it.
#pragma once

class QMouseEvent;
class QWidget;

namespace platform {

class ClickDetector {
public:
    void press(const QMouseEvent& event);
    // True when this release ends a click on the control.
    bool release(const QWidget& control, const QMouseEvent& event);

private:
    bool pressed_ = false;
};

} // namespace platform
