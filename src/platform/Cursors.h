// The process-wide table of custom cursors, indexed by small integers.
#pragma once

#include <QCursor>
#include <QString>
#include <optional>

class QWidget;

namespace platform {

namespace Cursors {
// Loads a cursor file into the table. A file that is missing or cannot be read leaves
// the index undefined; nothing is reported.
void load(int index, const QString& path);
std::optional<QCursor> get(int index);
// Gives the widget the cursor of that index, or the default cursor when it is undefined.
void apply(QWidget& widget, int index);
void clear();
} // namespace Cursors

} // namespace platform
