/*
 * Parses the bytes of an initialisation file into a list of classified lines, looks up values in
 * it and produces edited bytes. The constructor records byte offsets for the lines, and value and
 * withValue find a section and walk its lines up to the next header. Decoding yields one character
 * per byte, so the same offsets serve the raw bytes and the text. Edits are spliced into a copy of
 * the original bytes, which keeps comments, blank lines and the order of the rest, and leaves the
 * object itself unchanged.
 */
#include "platform/IniText.h"

#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace platform {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Narrows [begin, end) of the bytes to leave out the blanks at both ends.
void trim(const QByteArray& bytes, qsizetype& begin, qsizetype& end) {
    while (begin < end && isBlank(bytes[begin]))
        ++begin;
    while (end > begin && isBlank(bytes[end - 1]))
        --end;
}

QString trimmed(const QString& name) {
    qsizetype begin = 0;
    qsizetype end = name.size();
    while (begin < end && isBlank(name[begin]))
        ++begin;
    while (end > begin && isBlank(name[end - 1]))
        --end;
    return name.mid(begin, end - begin);
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A line break inside a name or a value would split the line written.
QString oneLine(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return out;
}

// The characters of bytes 0x80 to 0xFF, in order.
const std::array<char16_t, 128>& upperHalf() {
    static const std::array<char16_t, 128> table = [] {
        std::array<char16_t, 128> out{};
        QByteArray bytes;
        for (int b = 0x80; b <= 0xFF; ++b)
            bytes.append(char(b));
        QStringDecoder decoder("windows-1252");
        const QString text = decoder(bytes);
        // Should the decoder deliver fewer than 128 characters, the remaining bytes map to the
        // character of their own number, so 0xE9 becomes U+00E9.
        for (int i = 0; i < 128; ++i)
            out[i] = i < text.size() ? text[i].unicode() : char16_t(0x80 + i);
        return out;
    }();
    return table;
}

} // namespace

QString IniText::decode(const QByteArray& bytes) {
    // Windows-1252 maps every byte to one character of the Basic Multilingual Plane, so
    // the text keeps the byte offsets: character i is byte i.
    const auto& table = upperHalf();
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = b < 0x80 ? QChar(b) : QChar(table[b - 0x80]);
    }
    return text;
}

QByteArray IniText::encode(const QString& text) {
    // Built once from the table that decode uses, so that both directions follow the same mapping.
    static const QHash<char16_t, char> reverse = [] {
        QHash<char16_t, char> out;
        const auto& table = upperHalf();
        for (int i = 0; i < 128; ++i)
            out.insert(table[i], char(0x80 + i));
        return out;
    }();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            bytes.append(char(c));
            continue;
        }
        const auto found = reverse.constFind(c);
        if (found != reverse.constEnd()) {
            bytes.append(*found);
            continue;
        }
        // A character with no byte in the table is replaced. A surrogate pair takes up two units
        // of the string, so its second half is skipped as well.
        bytes.append('?');
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i; // one '?' for the whole character
    }
    return bytes;
}

// The text is decoded from the member and not from the parameter, which has been moved from by
// then; bytes_ must therefore be declared before text_.
IniText::IniText(QByteArray bytes) : bytes_(std::move(bytes)), text_(decode(bytes_)) {
    const qsizetype size = bytes_.size();
    qsizetype pos = 0;
    while (pos < size) {
        Line line{Kind::Blank, pos, pos, pos, QString()};
        qsizetype end = pos;
        while (end < size && bytes_[end] != '\r' && bytes_[end] != '\n')
            ++end;
        // The line keeps its untrimmed end, because trim below narrows the local variables.
        // withValue relies on this to replace a whole line.
        line.end = end;
        // The start of the next line: for "a=1\r\nb" end is 3 and next is 5, as CR LF counts as
        // one line end. A lone CR or LF counts too. Without a line end, next stays equal to end,
        // which withValue tests.
        line.next = end;
        if (end < size)
            line.next =
                end + (bytes_[end] == '\r' && end + 1 < size && bytes_[end + 1] == '\n' ? 2 : 1);
        pos = line.next;

        qsizetype begin = line.begin;
        trim(bytes_, begin, end);
        if (begin == end) {
            line.kind = Kind::Blank;
        } else if (bytes_[begin] == ';') {
            line.kind = Kind::Comment;
        } else if (qsizetype close = bytes_[begin] == '[' ? bytes_.lastIndexOf(']', end - 1) : -1;
                   close > begin) {
            // The last bracket of the line closes the name, so "[a]b] x" is section "a]b" and the
            // rest is ignored. The backward search can run into earlier lines, hence the check
            // that close lies after begin; a line without a closing bracket goes on to the key
            // test.
            qsizetype nameBegin = begin + 1;
            qsizetype nameEnd = close;
            trim(bytes_, nameBegin, nameEnd);
            line.kind = Kind::Section;
            line.name = text_.mid(nameBegin, nameEnd - nameBegin);
        } else if (const qsizetype equals = bytes_.indexOf('=', begin);
                   equals >= 0 && equals < end) {
            // The first equals sign divides the line: "a = b=c" has the key "a" and the value
            // "b=c". The search may run on into later lines, so a hit at or past end does not
            // count.
            qsizetype keyEnd = equals;
            trim(bytes_, begin, keyEnd);
            qsizetype valueBegin = equals + 1;
            qsizetype valueEnd = end;
            trim(bytes_, valueBegin, valueEnd);
            line.kind = Kind::Key;
            line.name = text_.mid(begin, keyEnd - begin);
            line.valueBegin = valueBegin;
            line.valueEnd = valueEnd;
        } else {
            line.kind = Kind::Other;
        }
        lines_.push_back(std::move(line));
    }
}

// The first section of that name wins, compared without regard to case; a later one with the same
// name is not consulted.
qsizetype IniText::findSection(const QString& name) const {
    const QString wanted = trimmed(name);
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == Kind::Section && sameName(lines_[i].name, wanted))
            return qsizetype(i);
    return -1;
}

// Gives the index just past the section's last line, which is the next header or the number of
// lines.
qsizetype IniText::sectionEnd(qsizetype header) const {
    qsizetype i = header + 1;
    while (i < qsizetype(lines_.size()) && lines_[i].kind != Kind::Section)
        ++i;
    return i;
}

std::optional<QString> IniText::value(const QString& section, const QString& key) const {
    const qsizetype header = findSection(section);
    if (header < 0)
        return std::nullopt;
    const QString wanted = trimmed(key);
    const qsizetype last = sectionEnd(header);
    for (qsizetype i = header + 1; i < last; ++i) {
        const Line& line = lines_[i];
        if (line.kind != Kind::Key || !sameName(line.name, wanted))
            continue;
        qsizetype begin = line.valueBegin;
        qsizetype end = line.valueEnd;
        // One pair of matching quotes is removed, so "'a b'" in single quotes reads as "a b". The
        // length check keeps a value that is a lone quote character from being taken for a pair.
        if (end - begin >= 2 && (bytes_[begin] == '"' || bytes_[begin] == '\'') &&
            bytes_[end - 1] == bytes_[begin]) {
            ++begin;
            --end;
        }
        // The limit applies after the quotes are gone; a longer value is cut and not refused.
        return text_.mid(begin, std::min(end - begin, kMaxValue));
    }
    return std::nullopt;
}

QByteArray IniText::withValue(const QString& section, const QString& key,
                              const QString& value) const {
    static const QByteArray crlf("\r\n");
    // Line breaks turn into blanks before trimming, so a name ending in a line break loses it
    // entirely.
    const QString sectionName = trimmed(oneLine(section));
    const QString keyName = trimmed(oneLine(key));
    const QByteArray keyLine = encode(keyName + QLatin1Char('=') + oneLine(value));

    // The offsets in the lines were measured on bytes_, so they fit this copy only until its first
    // change; each path below therefore makes one splice and returns.
    QByteArray out = bytes_;
    const qsizetype header = findSection(sectionName);
    if (header < 0) {
        // A last line without a line end must be closed first, or the new header would be glued to
        // it: "a=1" becomes "a=1", "[S]", "k=v" on three lines.
        if (!out.isEmpty() && !out.endsWith('\n') && !out.endsWith('\r'))
            out += crlf;
        out += encode(QLatin1Char('[') + sectionName + QLatin1Char(']')) + crlf + keyLine + crlf;
        return out;
    }

    const qsizetype last = sectionEnd(header);
    // Starting at the header puts the key directly beneath it when the section holds nothing but
    // blank lines. Otherwise the key follows the last filled line, and the blank lines before the
    // next section stay where they are.
    qsizetype lastFilled = header;
    for (qsizetype i = header + 1; i < last; ++i) {
        const Line& line = lines_[i];
        if (line.kind == Kind::Key && sameName(line.name, keyName))
            return out.replace(line.begin, line.end - line.begin, keyLine);
        if (line.kind != Kind::Blank)
            lastFilled = i;
    }

    const Line& after = lines_[lastFilled];
    if (after.next == after.end) // the last line of the file, with no line end
        return out.insert(after.next, crlf + keyLine + crlf);
    return out.insert(after.next, keyLine + crlf);
}

} // namespace platform
