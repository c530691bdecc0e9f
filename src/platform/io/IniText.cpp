/*
 * Parses the bytes of an initialisation file into a list of classified lines, then answers lookups
 * and produces edited copies from it. The constructor does all the parsing and records byte
 * positions. value() and withValue() find the section header first and then walk the lines up to
 * the next header, so they agree on which entry a name means. An edit splices one line into a copy
 * of the original bytes, which leaves comments, blank lines and unknown lines as they were.
 */
#include "platform/io/IniText.h"

#include "platform/io/Cp1252.h"

#include <algorithm>
#include <cstring>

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

// The searches stay inside the line: searching the rest of the file from every line would
// take time in the square of its size.
qsizetype firstIn(const QByteArray& bytes, char c, qsizetype begin, qsizetype end) {
    const auto* found = static_cast<const char*>(
        std::memchr(bytes.constData() + begin, c, std::size_t(end - begin)));
    return found ? found - bytes.constData() : -1;
}
qsizetype lastIn(const QByteArray& bytes, char c, qsizetype begin, qsizetype end) {
    for (qsizetype i = end - 1; i >= begin; --i)
        if (bytes[i] == c)
            return i;
    return -1;
}

// Qt folds the case of each UTF-16 unit alone, so names of two lengths never match: the
// lengths, compared first, spare most lines the comparison of their letters.
bool sameName(const QString& a, const QString& b) {
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

// A line break inside a name or a value would split the line written.
QString oneLine(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return out;
}

} // namespace

// Positions found in bytes_ also index text_, so the decoding must give exactly one character per
// byte.
IniText::IniText(QByteArray bytes) : bytes_(std::move(bytes)), text_(Cp1252::decode(bytes_)) {
    const qsizetype size = bytes_.size();
    // Growing the list line by line would copy it over and over on a large file.
    lines_.reserve(std::size_t(std::count(bytes_.cbegin(), bytes_.cend(), '\n')) + 1);
    qsizetype pos = 0;
    while (pos < size) {
        Line line{Kind::Blank, pos, pos, pos, QString()};
        qsizetype end = pos;
        while (end < size && bytes_[end] != '\r' && bytes_[end] != '\n')
            ++end;
        line.end = end;
        line.next = end;
        // CR LF counts as one line end of two bytes, a lone CR or LF as one byte. Without a line
        // end, next stays equal to end, which withValue() tests for.
        if (end < size)
            line.next =
                end + (bytes_[end] == '\r' && end + 1 < size && bytes_[end + 1] == '\n' ? 2 : 1);
        pos = line.next;

        qsizetype begin = line.begin;
        // Only the local bounds move: line.begin and line.end keep the blanks, so that replacing
        // the line replaces its indentation too.
        trim(bytes_, begin, end);
        if (begin == end) {
            line.kind = Kind::Blank;
        } else if (bytes_[begin] == ';') {
            line.kind = Kind::Comment;
        } else if (qsizetype close = bytes_[begin] == '[' ? lastIn(bytes_, ']', begin, end) : -1;
                   close > begin) {
            // The name runs to the last ']' and what follows is ignored: "[a]b] x" names "a]b". A
            // '[' line without a ']' goes on to the key test, so "[a=1" is a key named "[a".
            qsizetype nameBegin = begin + 1;
            qsizetype nameEnd = close;
            trim(bytes_, nameBegin, nameEnd);
            line.kind = Kind::Section;
            line.name = text_.mid(nameBegin, nameEnd - nameBegin);
        } else if (const qsizetype equals = firstIn(bytes_, '=', begin, end); equals >= 0) {
            // The first '=' divides the line: "a = b=c" gives the key "a" and the value "b=c".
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

// The first section of that name wins; a later one with the same name is neither read nor changed.
qsizetype IniText::findSection(const QString& name) const {
    const QString wanted = trimmed(name);
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].kind == Kind::Section && sameName(lines_[i].name, wanted))
            return qsizetype(i);
    return -1;
}

// Gives the index of the next header, or the number of lines when the section is the last.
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
        // One pair of matching quotes is taken off, and blanks inside it survive. A value that is
        // a single quote character is shorter than two bytes and stays whole.
        qsizetype begin = line.valueBegin;
        qsizetype end = line.valueEnd;
        if (end - begin >= 2 && (bytes_[begin] == '"' || bytes_[begin] == '\'') &&
            bytes_[end - 1] == bytes_[begin]) {
            ++begin;
            --end;
        }
        return text_.mid(begin, std::min(end - begin, MaxValue));
    }
    return std::nullopt;
}

// Returns the edited bytes and leaves this object unchanged, so a caller must parse the result to
// see the new value.
QByteArray IniText::withValue(const QString& section, const QString& key,
                              const QString& value) const {
    static const QByteArray crlf("\r\n");
    // Line breaks become blanks before the trimming, so one at the end of a name vanishes with the
    // other outer blanks.
    const QString sectionName = trimmed(oneLine(section));
    const QString keyName = trimmed(oneLine(key));
    const QByteArray keyLine = Cp1252::encode(keyName + QLatin1Char('=') + oneLine(value));

    QByteArray out = bytes_;
    const qsizetype header = findSection(sectionName);
    if (header < 0) {
        // The header must start a line of its own, even when the file's last line has no line end.
        if (!out.isEmpty() && !out.endsWith('\n') && !out.endsWith('\r'))
            out += crlf;
        out += Cp1252::encode(QLatin1Char('[') + sectionName + QLatin1Char(']')) + crlf + keyLine +
               crlf;
        return out;
    }

    const qsizetype last = sectionEnd(header);
    // A new key goes after the last line that isn't blank, which keeps the gap before the next
    // section. With "[a]", "x=1", "" and "[b]", last is 3 and lastFilled 1, so the key lands
    // before the empty line.
    qsizetype lastFilled = header;
    for (qsizetype i = header + 1; i < last; ++i) {
        const Line& line = lines_[i];
        // The replaced range stops at line.end, so the line keeps its own line end.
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
