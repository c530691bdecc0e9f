// Little-endian fields of the files the generator writes (cursors, sounds).
#pragma once

#include <QByteArray>
#include <QtEndian>

namespace resgen {

inline void appendLe16(QByteArray& bytes, quint16 value) {
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

inline void appendLe32(QByteArray& bytes, quint32 value) {
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

} // namespace resgen
