// The drop-down lists of the tool bar: narrow silver boxes that draw their own slim
// arrow, so that the shape names fit.
#pragma once

#include <QComboBox>

namespace platform {

class ToolList : public QComboBox {
public:
    using QComboBox::QComboBox;

    // The open list is as wide as its longest item, wider than the closed box if need be.
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace platform
