// The options that Qt's application object reads itself (-platform, -style, -reverse...),
// in the forms Qt reads them: one dash or two, the value in the next argument or, for some,
// after '='. The command line sets them aside before reading the game's own options, so
// that they work before or after those as in any Qt program, and lists them under
// --help-all.
#pragma once

#include <QString>
#include <QStringList>

struct TOptionsQt {
    QStringList Autres; // the arguments without Qt's options and their values
    bool Style = false; // -style given: the user's style, not the game's
};

// Splits the arguments, the program's name first (kept in Autres). Qt reads its options
// wherever they are, after "--" too, and so does this.
TOptionsQt SeparerOptionsQt(const QStringList& arguments);
// The options, one a line with what each does, for --help-all.
QString AideOptionsQt();
