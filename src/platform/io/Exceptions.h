// The error classes of the platform layer. Every failure travels as one of these up to
// the nearest event guard, which hands it to the application's default handler.
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace platform {

class Exception : public std::exception {
public:
    explicit Exception(QString message);
    const QString& message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// A file that cannot be opened: "Cannot open file <full path>".
class EFOpenError : public Exception {
public:
    using Exception::Exception;
    static EFOpenError forFile(const QString& path);
};

// Content that is not a picture of the expected kind.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

// A format, number or value that cannot be converted.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A cast of an owner to a class it does not belong to.
class EInvalidCast : public Exception {
public:
    EInvalidCast() : Exception(QStringLiteral("Invalid class typecast")) {}
};

// An index outside a list or a menu.
class EListError : public Exception {
public:
    using Exception::Exception;
};

// A failed read or write of a text file.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// A failed write of an initialisation file.
class EIniFileException : public Exception {
public:
    using Exception::Exception;
};

} // namespace platform
