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
    // True when both show the very same loaded content.
    bool sharesWith(const Bitmap& other) const { return data_ == other.data_; }

    // No bitmap within the bounds is larger: the cap of the file's read.
    static constexpr qint64 kMaxFileBytes = qint64(8) << 20;

private:
    struct Data {
        QImage image;
        mutable QImage transparent;
    };
    std::shared_ptr<const Data> data_;
};

} // namespace platform
