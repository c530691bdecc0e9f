// The cursor table: cursor files decoded as Qt's own reader does, with their hot spots,
// and files that are missing or broken leaving their index undefined.
#include "platform/io/Cursors.h"

#include "TestSupport.h"

#include <QCursor>
#include <QFile>
#include <QImageReader>
#include <QPixmap>

using testing_support::ProgramDir;

namespace {

// Both files go into the same index 7, so the second round also shows that a load replaces the
// cursor already there.
TEST(Cursors, ShippedCursorsDecodeLikeQtsReader) {
    ProgramDir dir;
    const struct {
        const char* file;
        QPoint hotSpot;
    } cursors[] = {{"res/hand.cur", QPoint(10, 30)}, {"res/point.cur", QPoint(10, 1)}};
    for (const auto& c : cursors) {
        const QString path = dir.path() + QLatin1String(c.file);
        platform::Cursors::load(7, path);
        const auto cursor = platform::Cursors::get(7);
        ASSERT_TRUE(cursor.has_value()) << c.file;
        // QImage's equality also compares the format, so both sides are brought to ARGB32 first.
        const QImage expected =
            QImageReader(path, "cur").read().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(cursor->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), expected)
            << c.file;
        EXPECT_EQ(cursor->hotSpot(), c.hotSpot) << c.file;
    }
    // The table is reached without an object and outlives the test, so it is emptied for the tests
    // that follow.
    platform::Cursors::clear();
}

TEST(Cursors, MissingOrBrokenFilesLeaveTheIndexUndefined) {
    ProgramDir dir;
    QFile shipped(dir.path() + QStringLiteral("res/hand.cur"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray good = shipped.readAll();
    // An empty file, plain text, two truncated cursors, and a copy whose type field, at byte 2,
    // says icon (1) instead of cursor (2).
    const QByteArray broken[] = {QByteArray(), QByteArray("not a cursor at all"), good.left(30),
                                 good.left(200), QByteArray(good).replace(2, 1, "\x01")};
    for (const QByteArray& bytes : broken) {
        // A good cursor is loaded first in each round, so the bad load has to clear the index, not
        // merely leave it empty.
        platform::Cursors::load(3, dir.path() + QStringLiteral("res/hand.cur"));
        ASSERT_TRUE(platform::Cursors::get(3).has_value());
        dir.write(QStringLiteral("bad.cur"), bytes);
        platform::Cursors::load(3, dir.path() + QStringLiteral("bad.cur"));
        EXPECT_FALSE(platform::Cursors::get(3).has_value()) << bytes.size();
    }
    platform::Cursors::load(3, dir.path() + QStringLiteral("missing.cur"));
    EXPECT_FALSE(platform::Cursors::get(3).has_value());
    platform::Cursors::clear();
}

} // namespace
