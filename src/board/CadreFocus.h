// The frame around the pawn that has the keyboard focus. The board owns it and places it
// above its rows, so that rows and pawns know nothing of the focus.
#pragma once

#include <QWidget>

class CadreFocus : public QWidget {
public:
    explicit CadreFocus(QWidget* plateau);

    // Frames this pawn, a descendant of the board; hides the frame for none.
    void Entourer(const QWidget* pion);

protected:
    void paintEvent(QPaintEvent* event) override;
};
