// The yardstick of the start-up benchmark: a plain Qt Widgets window of the game's client
// size (5 rows: 500 x 378) with what the game's window shows at start-up, done the plain
// way: a tool bar of five icon buttons and a drop-down list with text, and a label. It
// pays for Qt's widgets, style, fonts and the decoding of compiled-in icons (five of the
// game's own pictures) as the game does, so what the game spends beyond it is its own.
#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Fair anchor"));
    window.setFixedSize(500, 378);

    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(&window);
    bar->setIconSize(QSize(16, 16));
    for (const char* icon : {"nouveau", "options", "jouer", "about", "quitter"})
        bar->addAction(QIcon(QStringLiteral(":/ui/%1.png").arg(QLatin1String(icon))), QString());
    auto* list = new QComboBox(bar);
    list->addItems({QStringLiteral("Cônes"), QStringLiteral("Boules"), QStringLiteral("Cubes")});
    bar->addWidget(list);
    layout->addWidget(bar);
    auto* label = new QLabel(QStringLiteral("Pionnade [Tour 1 : Joueur 1]"), &window);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label, 1);

    window.show();
    return QApplication::exec();
}
