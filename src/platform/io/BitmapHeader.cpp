/*
 * Checks a bitmap by arithmetic on its headers, without reading a pixel. It takes the fields from
 * the kind of header found, bounds the size and depth, then works out where the palette and the
 * rows must end and compares that with the length of the data. Offsets and sizes are held in 64
 * bits, so 32-bit fields cannot make the sums wrap.
 */
#include "platform/io/BitmapHeader.h"

#include <QtEndian>

namespace platform {

namespace {
constexpr qint64 FileHeader = 14;
constexpr quint32 Rgb = 0;
constexpr quint32 BitFields = 3;
} // namespace

bool isWholeBitmap(const QByteArray& bytes) {
    const qint64 size = bytes.size();
    // These 26 bytes cover the reads at 10 and 14 and every field of the 12-byte header, which
    // therefore needs no length check of its own.
    if (size < FileHeader + 12 || !bytes.startsWith("BM"))
        return false;
    const auto* raw = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 pixelsAt = qFromLittleEndian<quint32>(raw + 10);
    const qint64 header = qFromLittleEndian<quint32>(raw + 14);
    const uchar* info = raw + FileHeader;

    qint64 width = 0;
    qint64 height = 0;
    int planes = 0;
    int bits = 0;
    quint32 compression = Rgb;
    qint64 colours = 0;
    int entry = 4; // bytes per palette entry
    if (header == 12) {
        width = qFromLittleEndian<quint16>(info + 4);
        height = qFromLittleEndian<quint16>(info + 6);
        planes = qFromLittleEndian<quint16>(info + 8);
        bits = qFromLittleEndian<quint16>(info + 10);
        entry = 3;
    } else if (header == 40 || header == 52 || header == 56 || header == 108 || header == 124) {
        if (size < FileHeader + header)
            return false;
        width = qFromLittleEndian<qint32>(info + 4);
        height = qFromLittleEndian<qint32>(info + 8);
        planes = qFromLittleEndian<quint16>(info + 12);
        bits = qFromLittleEndian<quint16>(info + 14);
        compression = qFromLittleEndian<quint32>(info + 16);
        colours = qFromLittleEndian<quint32>(info + 32);
    } else {
        return false;
    }
    // The value is already 64 bits wide, so even the smallest 32-bit height can be negated. A
    // negative width is refused below.
    height = height < 0 ? -height : height; // rows stored from the top
    if (width < 1 || width > MaxBitmapSide || height < 1 || height > MaxBitmapSide || planes != 1)
        return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
    if (compression != Rgb && !(compression == BitFields && (bits == 16 || bits == 32)))
        return false;

    // What lies between the header and the pixels: the palette, or the three masks that
    // follow a version 3 header.
    qint64 table = 0;
    // A count of 0 means a full palette: at 8 bits, 256 entries of 4 bytes take 1024 bytes, or 768
    // with the 3-byte entries of the 12-byte header.
    if (bits <= 8) {
        const qint64 most = qint64(1) << bits;
        if (colours > most)
            return false;
        table = (colours == 0 ? most : colours) * entry;
    } else if (compression == BitFields && header == 40) {
        // The longer headers contain the masks, so their length already counts them.
        table = 12;
    }
    // A gap before the pixels is allowed, an overlap with the headers or the table is not.
    if (pixelsAt < FileHeader + header + table)
        return false;
    // Rows are padded to 4 bytes: 10 pixels of 24 bits make 240 bits, (240 + 31) / 32 is 8, and
    // the row takes 32 bytes.
    const qint64 stride = (width * bits + 31) / 32 * 4;
    return pixelsAt + stride * height <= size;
}

} // namespace platform
