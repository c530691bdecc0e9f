/*
 * Holds a picture behind a shared pointer to its Data, and changes content by pointing to a new
 * Data, never by editing the one that other copies may share. Loading goes from file to bytes to
 * assign(), which is reached only after every check has passed, so a failed load keeps the old
 * content. Transparent versions are computed at the first request and kept in the shared Data,
 * where every copy finds them.
 */
#include "platform/io/Bitmap.h"

#include "platform/io/BitmapHeader.h"
#include "platform/io/Exceptions.h"
#include "platform/io/FileReader.h"

namespace platform {

namespace {
const QImage& emptyImage() {
    static const QImage empty;
    return empty;
}

// The picture with every pixel of its bottom-left pixel's colour made transparent.
QImage keyed(const QImage& source) {
    QImage out = source.convertToFormat(QImage::Format_ARGB32);
    // QImage counts rows from the top, so the bottom-left pixel is in row height - 1. Alpha is
    // masked off here and in the loop, so only the colour is compared.
    const QRgb key = out.pixel(0, out.height() - 1) & RGB_MASK;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] & RGB_MASK) == key)
                line[x] = 0;
    }
    return out;
}
} // namespace

void Bitmap::loadFromFile(const QString& path) {
    const FileRead read = readFile(path, MaxFileBytes);
    // A file over the cap is reported as an invalid picture, any other failed read as a file that
    // cannot be opened.
    if (read.status == FileRead::Status::TooLarge)
        throw EInvalidGraphic(QStringLiteral("Bitmap image is not valid"));
    if (!read.ok())
        throw EFOpenError::forFile(path);
    loadFromData(read.bytes);
}

void Bitmap::loadFromData(const QByteArray& bytes) {
    QImage image;
    if (!isWholeBitmap(bytes) || !image.loadFromData(bytes, "BMP") || image.isNull())
        throw EInvalidGraphic(QStringLiteral("Bitmap image is not valid"));
    assign(image);
}

void Bitmap::assign(const QImage& image) {
    // A null image empties the picture, so data_ never points to a Data without an image and
    // isEmpty() can test the pointer alone.
    if (image.isNull()) {
        data_.reset();
        return;
    }
    auto data = std::make_shared<Data>();
    data->image = image;
    data_ = std::move(data);
}

QSize Bitmap::size() const {
    return data_ ? data_->image.size() : QSize();
}

const QImage& Bitmap::image() const {
    return data_ ? data_->image : emptyImage();
}

const QImage& Bitmap::transparentImage() const {
    if (!data_)
        return emptyImage();
    if (data_->transparent.isNull())
        data_->transparent = keyed(data_->image);
    return data_->transparent;
}

void Bitmap::setDoubleSize(const Bitmap& twice) {
    // A 32 x 20 picture accepts only a 64 x 40 one. An empty bitmap has an invalid size and is
    // refused by the same test.
    if (!data_ || twice.size() != 2 * size())
        return;
    // A content of its own: earlier copies keep showing what they showed.
    auto data = std::make_shared<Data>();
    data->image = data_->image;
    // Keeps a transparent version that is already computed. The double-size one starts out null,
    // since it must be derived from the new picture.
    data->transparent = data_->transparent;
    data->twice = twice.image();
    data->twice.setDevicePixelRatio(2);
    data_ = std::move(data);
}

const QImage& Bitmap::imageFor(qreal ratio, bool transparent) const {
    // Any ratio above 1 takes the double-size picture, so 1.5 does too.
    if (ratio <= 1 || !hasDoubleSize())
        return transparent ? transparentImage() : image();
    if (!transparent)
        return data_->twice;
    if (data_->twiceTransparent.isNull())
        data_->twiceTransparent = keyed(data_->twice);
    return data_->twiceTransparent;
}

} // namespace platform
