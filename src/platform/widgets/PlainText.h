// Texts from files are shown as they are written, never as rich text: a text that Qt
// would take for HTML could otherwise lay itself out, or load a picture from any path.
#pragma once

#include <QString>

class QLabel;

namespace platform {

// A tool tip always goes through Qt's guess between plain and rich text. A text that the
// guess would take for HTML is handed over escaped, so that it shows as written; any other
// text is returned as it is.
QString plainToolTip(const QString& text);

// The label shows its text as plain text from then on.
void makePlain(QLabel& label);

} // namespace platform
