// A label showing an address: navy at rest, blue and underlined while lit. Its owner
// decides when it lights up and what a click opens.
#pragma once

#include "platform/widgets/ClickDetector.h"

#include <QLabel>
#include <functional>

namespace platform {

class LinkLabel : public QLabel {
public:
    explicit LinkLabel(QWidget* parent = nullptr);

    // Run through the event guard: a mouse move over the label, a left press and release
    // on it.
    std::function<void()> onMouseMove;
    std::function<void()> onClick;

    bool lit() const { return lit_; }
    void setLit(bool on);

    static QColor restColor() { return QColor(0, 0, 128); }
    static QColor litColor() { return QColor(0, 0, 255); }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool lit_ = false;
    ClickDetector click_;
};

} // namespace platform
