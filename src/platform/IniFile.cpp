#include "platform/IniFile.h"

#include "platform/Exceptions.h"
#include "platform/IniText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdint>

namespace platform {

IniFile::IniFile(const QString& path) : fileName_(path) {}

std::optional<QByteArray> IniFile::load() const {
    QFile file(fileName_);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void IniFile::writeError() const {
    throw EIniFileException(QStringLiteral("Unable to write to ") +
                            QDir::toNativeSeparators(QFileInfo(fileName_).absoluteFilePath()));
}

QString IniFile::ReadString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    const auto bytes = load();
    if (!bytes)
        return defaultValue;
    return IniText(*bytes).value(section, key).value_or(defaultValue);
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    auto bytes = load();
    // A file that is there but cannot be read must not be replaced by one holding only the
    // new key.
    if (!bytes && QFileInfo::exists(fileName_))
        writeError();
    const QByteArray updated = IniText(bytes.value_or(QByteArray())).withValue(section, key, value);

    // Written beside the file and then renamed over it, so that a failed write leaves the
    // old file whole; straight into the file when the folder allows no new files.
    QSaveFile file(fileName_);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly) || file.write(updated) != updated.size() || !file.commit())
        writeError();
}

std::optional<int> parseIniInteger(const QString& text) {
    QStringView rest = QStringView(text).trimmed();
    bool negative = false;
    if (rest.startsWith(QLatin1Char('-')) || rest.startsWith(QLatin1Char('+'))) {
        negative = rest.front() == QLatin1Char('-');
        rest = rest.mid(1);
    }
    int base = 10;
    if (rest.startsWith(QLatin1Char('$'))) {
        base = 16;
        rest = rest.mid(1);
    } else if (rest.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        rest = rest.mid(2);
    }
    if (rest.isEmpty())
        return std::nullopt;
    // Hexadecimal reaches the full 32 bits ($FFFFFFFF is -1), decimal stays within int.
    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
    std::uint64_t magnitude = 0;
    for (const QChar c : rest) {
        const char16_t u = c.unicode();
        int value = -1;
        if (u >= '0' && u <= '9')
            value = u - '0';
        else if (base == 16 && u >= 'a' && u <= 'f')
            value = u - 'a' + 10;
        else if (base == 16 && u >= 'A' && u <= 'F')
            value = u - 'A' + 10;
        if (value < 0)
            return std::nullopt;
        magnitude = magnitude * base + std::uint64_t(value);
        if (magnitude > limit)
            return std::nullopt;
    }
    const auto bits =
        std::uint32_t(negative ? 0u - std::uint32_t(magnitude) : std::uint32_t(magnitude));
    return int(bits);
}

int IniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    const auto bytes = load();
    if (!bytes)
        return defaultValue;
    const auto text = IniText(*bytes).value(section, key);
    if (!text)
        return defaultValue;
    return parseIniInteger(*text).value_or(defaultValue);
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::SectionExists(const QString& section) const {
    const auto bytes = load();
    return bytes && IniText(*bytes).hasSection(section);
}

bool IniFile::ValueExists(const QString& section, const QString& key) const {
    const auto bytes = load();
    return bytes && IniText(*bytes).value(section, key).has_value();
}

QStringList IniFile::ReadSection(const QString& section) const {
    const auto bytes = load();
    return bytes ? IniText(*bytes).keys(section) : QStringList();
}

} // namespace platform
