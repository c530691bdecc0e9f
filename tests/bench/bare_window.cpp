// The yardstick of the start-up benchmark: the least a Qt Widgets program does to put a
// window of the game's client size (5 rows: 500 x 378) on screen.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(500, 378);
    window.show();
    return QApplication::exec();
}
