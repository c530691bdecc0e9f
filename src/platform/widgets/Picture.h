// A picture control: it shows its own copy of a picture at the picture's own size from
// its top-left corner, optionally with the bitmap's bottom-left colour transparent, and
// reports a left click (press and release on it) through Click().
#pragma once

#include "platform/io/Bitmap.h"
#include "platform/widgets/ClickDetector.h"

#include <QWidget>

namespace platform {

class Picture : public QWidget {
public:
    explicit Picture(QWidget* parent = nullptr);

    const Bitmap& picture() const { return picture_; }
    void setPicture(const Bitmap& picture);
    void clearPicture() { setPicture(Bitmap()); }

    bool transparent() const { return transparent_; }
    void setTransparent(bool on);

    // Shows the cursor of that index in the cursor table (0: the default cursor).
    void setCursorIndex(int index);

protected:
    // A left press and release on the control.
    virtual void Click() {}

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Bitmap picture_;
    bool transparent_ = false;
    ClickDetector click_;
};

} // namespace platform
