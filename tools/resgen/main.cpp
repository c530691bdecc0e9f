// pionnade_resgen draws every picture of the game's res/ folder: the pawn bitmaps, the cursors,
// the trophy, the strategy picture of the credits and the PNG pictures of res/ui that are compiled
// into the program, each also at twice the size (NAME@2x) for high-density screens, and the
// program's icon at the sizes of the desktop's icon theme (res/icons), and the game's three
// short sounds (WAV). They are committed; run it again after changing a drawing, a colour (the
// colours are in Palette.h) or a sound:
//
//   cmake --build <build> --target pionnade_resgen && <build>/tools/pionnade_resgen res
//
// It is not part of the default build. It needs no display: it runs on Qt's offscreen platform.
#include "Generators.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <res folder>\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QDir res(QString::fromLocal8Bit(argv[1]));
    for (const char* folder : {"ui", "icons"})
        if (!res.mkpath(QString::fromLatin1(folder))) {
            std::fprintf(stderr, "%s: cannot make the folder %s/%s\n", argv[0], argv[1], folder);
            return 1;
        }
    try {
        resgen::makePawns(res);
        resgen::makeCursors(res);
        resgen::makeTrophy(res);
        resgen::makeStrategy(res);
        resgen::makeUiPictures(QDir(res.filePath(QStringLiteral("ui"))));
        resgen::makeIcons(QDir(res.filePath(QStringLiteral("icons"))));
        resgen::makeSounds(res);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
