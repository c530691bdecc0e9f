// Qt's own texts (the file dialog, the standard buttons, the context menus of text fields)
// in the game's language: Qt's translation of its base module, as the system ships it.
#pragma once

#include <QString>

namespace platform {

// Replaces Qt's texts by those of the language of this ISO 639-1 code ("fr", "de"), from
// qtbase_<code>.qm in Qt's translations folder; an unknown code, or no such file, gives
// Qt's English. Widgets that show those texts follow at once. True when a file was loaded.
bool useQtTranslations(const QString& code);

} // namespace platform
