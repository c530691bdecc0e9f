// Windows-1252, the code page of every text file the program reads or writes, as one
// table: each byte is one character of the Basic Multilingual Plane, so decoding keeps
// the byte offsets (character i is byte i).
#pragma once

#include <QByteArray>
#include <QString>

namespace platform::Cp1252 {

// The five bytes that the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// decode to the control characters of the same number, and encode back to themselves.
QString decode(const QByteArray& bytes);
// Characters the code page lacks become '?', one for a whole surrogate pair.
QByteArray encode(const QString& text);

} // namespace platform::Cp1252
