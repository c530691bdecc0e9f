/*
 * Holds a decoded picture in a shared block that copies of a Bitmap point to. Loading checks and
 * decodes first and then goes through assign, which swaps in a new block instead of changing the
 * old one, so other copies keep their picture. An empty Bitmap has no block and answers with a
 * shared null image. The transparent version is made on first request and kept in the block.
 */
#include "platform/Bitmap.h"

#include "platform/BitmapHeader.h"
#include "platform/Exceptions.h"
#include "platform/FileReader.h"

namespace platform {

namespace {
const QImage& emptyImage() {
    static const QImage empty;
    return empty;
}
} // namespace

void Bitmap::loadFromFile(const QString& path) {
    const FileRead read = readFile(path, kMaxFileBytes);
    // Tested before ok(), since an oversized file counts as an invalid picture and not as one that
    // failed to open.
    if (read.status == FileRead::Status::TooLarge)
        throw EInvalidGraphic(QStringLiteral("Bitmap image is not valid"));
    if (!read.ok())
        throw EFOpenError::forFile(path);
    loadFromData(read.bytes);
}

void Bitmap::loadFromData(const QByteArray& bytes) {
    QImage image;
    // Decoding goes into a local image, so a throw here leaves the present content untouched.
    if (!isWholeBitmap(bytes) || !image.loadFromData(bytes, "BMP") || image.isNull())
        throw EInvalidGraphic(QStringLiteral("Bitmap image is not valid"));
    assign(image);
}

void Bitmap::assign(const QImage& image) {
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
    // A null image marks the version as not computed yet.
    if (data_->transparent.isNull()) {
        const QImage& source = data_->image;
        QImage out = source.convertToFormat(QImage::Format_ARGB32);
        // Alpha is masked off here and in the loop, so pixels match on their red, green and blue
        // alone.
        const QRgb key = out.pixel(0, out.height() - 1) & RGB_MASK;
        for (int y = 0; y < out.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < out.width(); ++x)
                if ((line[x] & RGB_MASK) == key)
                    line[x] = 0;
        }
        data_->transparent = out;
    }
    return data_->transparent;
}

} // namespace platform
