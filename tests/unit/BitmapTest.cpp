// Bitmaps from files: a whole bitmap decodes as Qt decodes it; one cut short, lying about
// its sizes or absurdly large is refused before any pixel is read.
#include "platform/io/Bitmap.h"

#include "TestSupport.h"
#include "platform/io/Exceptions.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sys/stat.h>

using testing_support::ProgramDir;

namespace {

// Qt's own writer makes the file in memory, so a case built here is a whole bitmap.
QByteArray bmp(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// The bytes come by value, so each case patches its own copy. The offsets used below are BMP
// header fields: 10 start of the pixels, 14 header size, 18 width, 22 height, 46 number of
// colours.
QByteArray with32(QByteArray bytes, int at, qint32 value) {
    qToLittleEndian(value, bytes.data() + at);
    return bytes;
}

// A refusal must be EInvalidGraphic with this very message; an exception of another type escapes
// and fails the calling test.
bool accepted(const QByteArray& bytes) {
    platform::Bitmap bitmap;
    try {
        bitmap.loadFromData(bytes);
        return true;
    } catch (const platform::EInvalidGraphic& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Bitmap image is not valid"));
        return false;
    }
}

TEST(Bitmap, OnlyWholeBitmapsOfSensibleSizeAreDecoded) {
    ProgramDir dir;
    QFile file(dir.path() + QStringLiteral("res/boule_bleue.bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pawn = file.readAll();
    // 54 header bytes plus 32 rows of 32 pixels at 3 bytes: 54 + 3072 = 3126. The cuts and patches
    // below rely on this layout.
    ASSERT_EQ(pawn.size(), 3126);
    QImage indexed(64, 64, QImage::Format_Indexed8);
    indexed.setColorCount(256);
    indexed.fill(3);
    const QByteArray palette = bmp(indexed);

    // A width of 33 needs rows of 99 bytes, padded to 100, so 3200 bytes where the file holds
    // 3072. The 1025 wide image is whole, so only its width can refuse it. The height 0x80000000
    // has no positive counterpart in 32 bits.
    const struct {
        const char* what;
        QByteArray bytes;
        bool ok;
    } cases[] = {
        {"a shipped pawn", pawn, true},
        {"stored from the top", with32(pawn, 22, -32), true},
        {"64 x 64, 8 bits with its palette", palette, true},
        {"twice the pawn's size", bmp(QImage(64, 64, QImage::Format_RGB32)), true},
        {"1024 x 1024", bmp(QImage(1024, 1024, QImage::Format_RGB888)), true},
        {"cut to 100 bytes", pawn.left(100), false},
        {"cut to 1600 bytes", pawn.left(1600), false},
        {"one byte short", pawn.left(3125), false},
        {"headers only", pawn.left(54), false},
        {"pixels said to start past the end", with32(pawn, 10, 3000), false},
        {"pixels said to start inside the header", with32(pawn, 10, 20), false},
        {"wider than the file holds", with32(pawn, 18, 33), false},
        {"1025 wide", bmp(QImage(1025, 1, QImage::Format_RGB888)), false},
        {"a million pixels high", with32(pawn, 22, 1000000), false},
        {"no height", with32(pawn, 22, 0), false},
        {"the tallest upside-down height", with32(pawn, 22, qint32(0x80000000)), false},
        {"palette cut off", palette.left(54 + 512), false},
        {"more colours than the bits allow", with32(palette, 46, 257), false},
        {"header size unknown", with32(pawn, 14, 41), false},
        {"not a bitmap", QByteArray("this is not a bitmap"), false},
        {"empty", QByteArray(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(accepted(c.bytes), c.ok) << c.what;
}

TEST(Bitmap, FileThatIsNoRegularFileOrTooLargeIsRefusedWithoutReading) {
    ProgramDir dir;
    const QString pipe = dir.path() + QStringLiteral("pipe.bmp");
    // Opening a pipe for reading normally waits for a writer; none comes here, so a loader that
    // did so would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString zero = dir.path() + QStringLiteral("zero.bmp");
    QFile::link(QStringLiteral("/dev/zero"), zero);
    platform::Bitmap bitmap;
    for (const QString& path : {pipe, zero})
        EXPECT_THROW(bitmap.loadFromFile(path), platform::EFOpenError) << path.toStdString();
    const QString huge = dir.path() + QStringLiteral("huge.bmp");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("BM");
        // The length becomes 2^36 bytes, 64 GiB, with only two written. The block closes the file
        // before it is loaded.
        ASSERT_TRUE(f.resize(qint64(1) << 36));
    }
    EXPECT_THROW(bitmap.loadFromFile(huge), platform::EInvalidGraphic);
    EXPECT_TRUE(bitmap.isEmpty());
}

} // namespace
