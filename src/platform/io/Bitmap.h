// A picture loaded from a Windows bitmap file. Copies are cheap and independent: loading
// a new file into one picture leaves every earlier copy showing what it showed.
#pragma once

#include <QImage>
#include <QString>
#include <memory>

namespace platform {

class Bitmap {
public:
    Bitmap() = default;

    // Replaces the content by the bitmap in the file. Throws EFOpenError when the file
    // cannot be opened (or is no regular file), EInvalidGraphic when it is not a whole
    // bitmap within the bounds of BitmapHeader; the content is then unchanged.
    void loadFromFile(const QString& path);
    // Replaces the content by a bitmap decoded from bytes (EInvalidGraphic on failure).
    void loadFromData(const QByteArray& bytes);
    void assign(const QImage& image);
    void clear() { data_.reset(); }

    bool isEmpty() const { return !data_; }
    QSize size() const;
    const QImage& image() const;
    // The picture with the colour of its bottom-left pixel made transparent, computed once
    // per loaded content and shared by every copy.
    const QImage& transparentImage() const;
    // Adds the same picture drawn at twice the size, for screens with more than one device
    // pixel to a logical pixel. Ignored unless it is exactly twice as wide and as high;
    // size() and image() stay those of the picture.
    void setDoubleSize(const Bitmap& twice);
    bool hasDoubleSize() const { return data_ && !data_->twice.isNull(); }
    // What to draw on a device of that pixel ratio, optionally with the transparent colour
    // (taken from each picture's own bottom-left pixel): the double-size picture, with its
    // device pixel ratio set to 2, when there is one and the ratio is above 1.
    const QImage& imageFor(qreal ratio, bool transparent) const;
    // True when both show the very same loaded content.
    bool sharesWith(const Bitmap& other) const { return data_ == other.data_; }

    // No bitmap within the bounds is larger: the cap of the file's read.
    static constexpr qint64 MaxFileBytes = qint64(8) << 20;

private:
    struct Data {
        QImage image;
        mutable QImage transparent;
        QImage twice;
        mutable QImage twiceTransparent;
    };
    std::shared_ptr<const Data> data_;
};

} // namespace platform
