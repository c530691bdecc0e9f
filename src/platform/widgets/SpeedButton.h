// A flat speed button: its picture and caption centred together, no frame until the mouse
// is over it, and it never takes the focus.
#pragma once

#include <QPushButton>

namespace platform {

class SpeedButton : public QPushButton {
public:
    SpeedButton(const QIcon& picture, const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
