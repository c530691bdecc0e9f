// Adding a line to a log the user keeps: the line is written after the last complete line
// and synced, so that a write cut short leaves at worst a last line without its line end,
// which the log's reader ignores and the next append cuts off. The former lines are never
// rewritten.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

enum class AppendResult {
    Done,
    Refused,  // no regular file there, or its last line end lies beyond the tail searched
    TooLarge, // the file would grow past the cap
    Failed,   // the system refused a write or a sync: the file is as it was
};

// Appends `line` (which ends with its line end) to the regular file at `path`, after any
// unterminated tail is cut off. The file must exist and already hold a complete first line.
// The file never grows past `maxBytes`. On failure the file keeps its former length.
AppendResult appendLine(const QString& path, const QByteArray& line, qint64 maxBytes);

} // namespace platform
