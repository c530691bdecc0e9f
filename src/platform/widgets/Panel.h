// A panel: a plain control on the button-face colour with the classic one-pixel bevels,
// an outer one at its edge and an inner one just inside it.
#pragma once

#include <QColor>
#include <QWidget>

namespace platform {

enum class Bevel { None, Lowered, Raised };

class Panel : public QWidget {
public:
    explicit Panel(QWidget* parent = nullptr);

    Bevel bevelOuter() const { return outer_; }
    Bevel bevelInner() const { return inner_; }
    void setBevelOuter(Bevel bevel);
    void setBevelInner(Bevel bevel);
    // The client area inside both bevels.
    QRect clientRect() const;

    static QColor buttonFace();
    // Gives a window the button-face colour as its background, as every form has.
    static void fillWithButtonFace(QWidget& window);
    static QColor buttonHighlight();
    static QColor buttonShadow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bevel outer_ = Bevel::Raised;
    Bevel inner_ = Bevel::None;
};

} // namespace platform
