/*
 * Builds the error texts; a UTF-8 copy stays in each exception, so the pointer from what() lives
 * as long as it does.
 */
#include "platform/io/Exceptions.h"

#include <QDir>

namespace platform {

Exception::Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}

EFOpenError EFOpenError::forFile(const QString& path) {
    return EFOpenError(QStringLiteral("Cannot open file %1").arg(QDir::toNativeSeparators(path)));
}

} // namespace platform
