#include "platform/io/Format.h"

#include "platform/io/Exceptions.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {

// Widths and precisions come from hand-edited files: "%999999999d" must not ask for
// gigabytes, so both stop at this many characters.
constexpr int MaxWidth = 4096;

// The longest piece of a placeholder quoted in an error message.
constexpr qsizetype MaxQuoted = 31;

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Reads a run of decimal digits at pos, stopping the value at a bound that is large enough
// for any index, width or precision. Returns false when there is no digit.
bool readNumber(const QString& text, qsizetype& pos, std::int64_t& value) {
    constexpr std::int64_t Bound = std::int64_t(1) << 40;
    const qsizetype start = pos;
    value = 0;
    while (pos < text.size() && isDigit(text[pos])) {
        value = std::min(Bound, value * 10 + (text[pos].unicode() - '0'));
        ++pos;
    }
    return pos > start;
}

QString digits(std::uint64_t value, int base) {
    return QString::number(value, base).toUpper();
}

class Formatter {
public:
    Formatter(const QString& format, const int* args, std::size_t count)
        : format_(format), args_(args), count_(count) {}

    QString run() {
        QString out;
        out.reserve(format_.size());
        qsizetype pos = 0;
        const qsizetype end = format_.size();
        while (pos < end) {
            const qsizetype percent = format_.indexOf(QLatin1Char('%'), pos);
            if (percent < 0) {
                out += QStringView(format_).mid(pos);
                break;
            }
            out += QStringView(format_).mid(pos, percent - pos);
            pos = percent + 1;
            if (pos >= end)
                break; // a lone '%' at the very end
            if (format_[pos] == QLatin1Char('%')) {
                out += QLatin1Char('%');
                ++pos;
                continue;
            }
            if (!placeholder(percent, pos, out))
                break; // cut off by the end of the format
        }
        return out;
    }

private:
    // The parts of a placeholder between its '%' (and its index) and its type character.
    struct Parts {
        std::int64_t index = -1;
        bool left = false;
        bool widthStar = false;
        std::int64_t width = -1;
        bool precisionStar = false;
        std::int64_t precision = -1;
    };

    // Reads the parts that start at pos and leaves pos on the type character, or at the end.
    Parts readParts(qsizetype& pos) const {
        const qsizetype end = format_.size();
        Parts parts;
        qsizetype p = pos;
        std::int64_t number = 0;
        if (readNumber(format_, p, number) && p < end && format_[p] == QLatin1Char(':')) {
            parts.index = number;
            pos = p + 1;
        }
        if (pos < end && format_[pos] == QLatin1Char('-')) {
            parts.left = true;
            ++pos;
        }
        if (pos < end && format_[pos] == QLatin1Char('*')) {
            parts.widthStar = true;
            ++pos;
        } else {
            readNumber(format_, pos, parts.width);
        }
        if (pos < end && format_[pos] == QLatin1Char('.')) {
            ++pos;
            parts.precision = 0;
            if (pos < end && format_[pos] == QLatin1Char('*')) {
                parts.precisionStar = true;
                ++pos;
            } else {
                readNumber(format_, pos, parts.precision);
            }
        }
        return parts;
    }

    // The value written for its type, with the precision's leading zeros and its sign.
    QString convert(QChar type, int value, std::int64_t precision) const {
        QString number;
        bool negative = false;
        if (type == QLatin1Char('d')) {
            negative = value < 0;
            const std::int64_t wide = value;
            number = digits(std::uint64_t(negative ? -wide : wide), 10);
        } else if (type == QLatin1Char('u')) {
            number = digits(std::uint32_t(value), 10);
        } else if (type == QLatin1Char('x')) {
            number = digits(std::uint32_t(value), 16);
        } else {
            throw EConvertError(QStringLiteral("Format '") + text_ +
                                QStringLiteral("' invalid or incompatible with argument"));
        }
        // Negative widths and precisions (from '*') ask for nothing.
        const qsizetype minDigits = std::clamp<std::int64_t>(precision, 0, MaxWidth);
        if (number.size() < minDigits)
            number.prepend(QString(minDigits - number.size(), QLatin1Char('0')));
        if (negative)
            number.prepend(QLatin1Char('-'));
        return number;
    }

    // Reads the placeholder whose '%' is at `percent` and whose body starts at pos, and
    // appends its text. Returns false when the format ends before its type character.
    bool placeholder(qsizetype percent, qsizetype& pos, QString& out) {
        Parts parts = readParts(pos);
        if (pos >= format_.size())
            return false;
        const QChar type = format_[pos].toLower();
        ++pos;
        text_ = format_.mid(percent, std::min(pos - percent, MaxQuoted));

        // From the index given, if any, the arguments are taken in this order: the width,
        // the precision, the value; a missing one is reported before a wrong type.
        if (parts.index >= 0)
            next_ = parts.index;
        if (parts.widthStar)
            parts.width = nextArgument();
        if (parts.precisionStar)
            parts.precision = nextArgument();
        const QString number = convert(type, nextArgument(), parts.precision);

        const qsizetype minWidth = std::clamp<std::int64_t>(parts.width, 0, MaxWidth);
        const QString padding(std::max<qsizetype>(0, minWidth - number.size()), QLatin1Char(' '));
        out += parts.left ? number + padding : padding + number;
        return true;
    }

    int nextArgument() {
        if (next_ < 0 || std::uint64_t(next_) >= count_)
            throw EConvertError(QStringLiteral("No argument for format '") + text_ +
                                QStringLiteral("'"));
        return args_[next_++];
    }

    const QString& format_;
    const int* args_;
    std::size_t count_;
    std::int64_t next_ = 0;
    QString text_; // the current placeholder, as quoted in error messages
};

} // namespace

QString Format(const QString& format, std::initializer_list<int> args) {
    return Formatter(format, args.begin(), args.size()).run();
}

QString Format(const QString& format, const std::vector<int>& args) {
    return Formatter(format, args.data(), args.size()).run();
}

QString formatOrAsWritten(const QString& format, std::initializer_list<int> args) {
    try {
        return Format(format, args);
    } catch (const EConvertError&) {
        return format;
    }
}

QString formatChange(int change) {
    const QString value = QString::number(std::abs(change));
    if (change > 0)
        return QLatin1Char('+') + value;
    return (change < 0 ? QChar(0x2212) : QChar(0x00B1)) + value;
}

} // namespace platform
