// Pictures for high-density screens: the double-size file beside a picture is added when the
// screen's pixel ratio is above 1, passed over without a word when it is missing or unfit,
// and drawn, at the picture's own logical size, on a device of ratio 2.
#include "platform/io/DoubleSize.h"

#include "TestSupport.h"
#include "platform/io/Exceptions.h"
#include "platform/widgets/Picture.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

using testing_support::Recorder;

namespace {

// A picture of that size with detail down to the pixel, and the key colour at its
// bottom-left corner.
QImage pattern(int side, int seed) {
    // The seed shifts only the red channel: at (0, 0) red is 0 with seed 0 and 100 with seed 100.
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed) % 256, (y * 5) % 256, (x * y) % 256));
    // Set after the loops, which would otherwise overwrite it with the gradient.
    image.setPixel(0, side - 1, qRgb(240, 240, 240));
    return image;
}

// Each test gets a fresh fixture and so its own temporary folder, which is deleted with its files
// when the fixture is destroyed. The file names passed to the helpers are relative to it.
class DoubleSize : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString path(const char* name) const { return dir_.filePath(QLatin1String(name)); }
    // ASSERT_TRUE works only in a function returning void, and leaves just that function: the test
    // is marked failed but its body goes on.
    void save(const char* name, const QImage& image) const {
        ASSERT_TRUE(image.save(path(name), "BMP"));
    }
    void write(const char* name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dir_;
    // The two seeds differ so that an enlarged small picture can never pass for the double.
    const QImage small_ = pattern(32, 0);
    const QImage twice_ = pattern(64, 100);
};

// Only the last dot of the file name counts: dots in a folder name are ignored, and a name that
// merely starts with a dot is taken as having no extension.
TEST(DoubleSizePath, AtTwoXGoesBeforeTheExtensionOfTheFileName) {
    const std::pair<const char*, const char*> cases[] = {
        {"res/coupe.bmp", "res/coupe@2x.bmp"},
        {"/a/b.tar.bmp", "/a/b.tar@2x.bmp"},
        {"/a.d/pawn", "/a.d/pawn@2x"},
        {"/a/.bmp", "/a/.bmp@2x"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(platform::doubleSizePath(QString::fromUtf8(path)), QString::fromUtf8(expected))
            << path;
}

TEST_F(DoubleSize, AddedAboveRatioOneOnly) {
    save("pawn.bmp", small_);
    save("pawn@2x.bmp", twice_);
    // A fractional ratio such as 1.5 takes the double too. Whatever the ratio, size() and image()
    // go on describing the picture itself, 32 by 32.
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        platform::Bitmap bitmap;
        platform::loadWithDoubleSize(bitmap, path("pawn.bmp"), ratio);
        EXPECT_EQ(bitmap.hasDoubleSize(), ratio > 1) << ratio;
        EXPECT_EQ(bitmap.size(), QSize(32, 32)) << ratio;
        EXPECT_EQ(bitmap.image(), small_) << ratio;
    }
}

TEST_F(DoubleSize, AMissingOrUnfitDoubleIsPassedOverSilently) {
    save("pawn.bmp", small_);
    // Each entry sets up one case when the loop calls it, not here. The 64 by 63 picture is wrong
    // in one dimension only, so both have to be checked.
    const std::function<void()> doubles[] = {
        [] {},                                   // missing
        [this] { save("pawn@2x.bmp", small_); }, // not twice the size
        [this] { save("pawn@2x.bmp", pattern(64, 0).scaled(64, 63)); },
        [this] { write("pawn@2x.bmp", "not a bitmap"); },                   // not a bitmap
        [this] { QDir(dir_.path()).mkdir(QStringLiteral("pawn@2x.bmp")); }, // a folder
    };
    for (size_t i = 0; i < std::size(doubles); ++i) {
        // What the previous round left may be a file or a folder, and each call removes only its
        // own kind. Without both, the next case would not start from a clean name.
        QFile::remove(path("pawn@2x.bmp"));
        QDir(dir_.path()).rmdir(QStringLiteral("pawn@2x.bmp"));
        doubles[i]();
        // A new recorder each round, so that a message counts against the case that caused it.
        Recorder recorder;
        platform::Bitmap bitmap;
        EXPECT_NO_THROW(platform::loadWithDoubleSize(bitmap, path("pawn.bmp"), 2)) << i;
        EXPECT_FALSE(bitmap.hasDoubleSize()) << i;
        EXPECT_EQ(bitmap.image(), small_) << i;
        EXPECT_TRUE(recorder.messages.empty()) << i;
    }
}

// A valid double does not stand in for the picture: the load throws when the picture is absent and
// when it is unreadable, and the bitmap is still empty after both.
TEST_F(DoubleSize, TheOwnPicturesErrorsStayAsTheyWere) {
    save("pawn@2x.bmp", twice_);
    platform::Bitmap bitmap;
    EXPECT_THROW(platform::loadWithDoubleSize(bitmap, path("pawn.bmp"), 2), platform::EFOpenError);
    write("pawn.bmp", "not a bitmap");
    EXPECT_THROW(platform::loadWithDoubleSize(bitmap, path("pawn.bmp"), 2),
                 platform::EInvalidGraphic);
    EXPECT_TRUE(bitmap.isEmpty());
}

TEST_F(DoubleSize, EachRatioDrawsItsOwnPictureWithItsOwnTransparentColour) {
    save("pawn.bmp", small_);
    save("pawn@2x.bmp", twice_);
    platform::Bitmap bitmap;
    platform::loadWithDoubleSize(bitmap, path("pawn.bmp"), 2);
    // Copied before the reload at the end, which must change the original alone.
    const platform::Bitmap before = bitmap;

    // imageFor returns a reference, so the images are examined before loadFromFile replaces the
    // bitmap's content.
    const QImage& dense = bitmap.imageFor(2, false);
    EXPECT_EQ(dense.size(), QSize(64, 64));
    EXPECT_EQ(dense.devicePixelRatio(), 2);
    EXPECT_EQ(dense.convertToFormat(QImage::Format_RGB32), twice_);
    EXPECT_EQ(bitmap.imageFor(1, false), small_);
    // Comparing addresses shows that ratio 1 hands out the very image of transparentImage(), not
    // an equal copy.
    EXPECT_EQ(&bitmap.imageFor(1, true), &bitmap.transparentImage());

    const QImage& keyed = bitmap.imageFor(2, true);
    EXPECT_EQ(keyed.devicePixelRatio(), 2);
    // pixel() counts device pixels whatever the ratio, so the bottom-left corner of the 64 by 64
    // image is (0, 63).
    EXPECT_EQ(qAlpha(keyed.pixel(0, 63)), 0);
    // Red 107, green 5, blue 1 differs from the key colour, so the pixel stays opaque and
    // unchanged.
    EXPECT_EQ(keyed.pixel(1, 1), twice_.pixel(1, 1));

    // A copy keeps its content: a reload of the original does not reach it.
    bitmap.loadFromFile(path("pawn.bmp"));
    EXPECT_FALSE(bitmap.hasDoubleSize());
    EXPECT_TRUE(before.hasDoubleSize());
}

TEST_F(DoubleSize, APictureControlShowsRealDetailOnADenseDevice) {
    save("pawn.bmp", small_);
    save("pawn@2x.bmp", twice_);
    platform::Bitmap bitmap;
    platform::loadWithDoubleSize(bitmap, path("pawn.bmp"), 2);
    platform::Picture picture;
    picture.resize(32, 32);
    picture.setPicture(bitmap);

    for (const int ratio : {1, 2}) {
        // With 32 * ratio pixels a side and that device ratio, the logical size stays 32 by 32,
        // which the control fills exactly.
        QImage screen(32 * ratio, 32 * ratio, QImage::Format_RGB32);
        screen.setDevicePixelRatio(ratio);
        screen.fill(Qt::black);
        picture.render(&screen);
        screen.setDevicePixelRatio(1);
        // The expected images include the corner in the key colour, so the control must draw it as
        // it is; left transparent, it would show the black fill.
        EXPECT_EQ(screen, ratio == 1 ? small_ : twice_) << ratio;
    }
}

// Every shipped picture has its double, exactly twice the size, which the loader takes.
TEST(DoubleSizeFiles, EveryShippedPictureHasItsDouble) {
    const QDir res(QStringLiteral(PIONNADE_SOURCE_RES));
    const QStringList bitmaps = res.entryList({QStringLiteral("*.bmp")}, QDir::Files);
    int checked = 0;
    for (const QString& name : bitmaps) {
        // The filter matches the doubles as well; they are skipped because a double has no double
        // of its own.
        if (name.contains(QLatin1String("@2x")))
            continue;
        platform::Bitmap bitmap;
        platform::loadWithDoubleSize(bitmap, res.filePath(name), 2);
        EXPECT_TRUE(bitmap.hasDoubleSize()) << name.toStdString();
        ++checked;
    }
    // An empty or wrong folder would pass the loop without checking anything.
    EXPECT_GT(checked, 0);
    const QDir ui(res.filePath(QStringLiteral("ui")));
    for (const QString& name : ui.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        if (name.contains(QLatin1String("@2x")))
            continue;
        // These pictures are read by QImage directly. A missing double gives a null image of size
        // 0 by 0, which fails the comparison for a small picture that was read.
        const QImage small(ui.filePath(name));
        const QImage twice(platform::doubleSizePath(ui.filePath(name)));
        EXPECT_EQ(twice.size(), 2 * small.size()) << name.toStdString();
    }
}

} // namespace
