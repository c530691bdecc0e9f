// The text of an initialisation file, read the way the Windows profile functions read
// one. Pure: it works on the file's bytes in memory and never touches the disk, so any
// bytes at all can be fed to it.
//
// Reading:
// - the bytes are Windows-1252 text; lines end at CR LF, or at a lone LF or CR;
// - every line is trimmed of blanks (spaces and tabs); a line starting with ';' is a
//   comment; "[name]" opens a section (the name is what lies between the '[' and the last
//   ']', trimmed); any other line with an '=' is a key, split at the first '=' with the
//   blanks around the key and the value dropped; lines before the first section and lines
//   without '=' are ignored;
// - section and key names match without regard to case; only the first section of a name
//   is searched, and the first key of a name in it wins;
// - one matching pair of outer quotes (' or ") is removed from a value, which is then cut
//   to MaxValue characters.
//
// Writing a key (withValue) changes nothing but what it must, so comments, blank lines,
// other sections, line ends and odd bytes all survive:
// - an existing key's line is replaced by "key=value" and keeps its own line end;
// - a missing key is added as a line right after the last non-blank line of its section
//   (so after any comment that ends the section, but before trailing blank lines);
// - a missing section is appended at the end of the file as "[section]" and the key line,
//   with no blank line before it;
// - the lines written end in CR LF (and a CR LF is first added after a last line that had
//   no line end);
// - CR and LF in the section, key or value become blanks, as they would split the line;
//   characters with no Windows-1252 code are written as '?'.
// Names are trimmed of blanks before use, on reading as on writing.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace platform {

class IniText {
public:
    // The longest value read, as GetPrivateProfileString with a 2048-character buffer.
    static constexpr qsizetype MaxValue = 2047;

    enum class Kind { Blank, Comment, Section, Key, Other };

    struct Line {
        Kind kind;
        qsizetype begin; // first byte of the line
        qsizetype end;   // one past its last byte, before its line end
        qsizetype next;  // first byte of the following line (end when there is no line end)
        QString name;    // section or key name (decoded, trimmed)
        qsizetype valueBegin = 0; // for a key: its trimmed value, as byte offsets
        qsizetype valueEnd = 0;
    };

    explicit IniText(QByteArray bytes);

    const QByteArray& bytes() const { return bytes_; }
    const std::vector<Line>& lines() const { return lines_; }

    // The value of a key, or nothing when the section or the key is missing.
    std::optional<QString> value(const QString& section, const QString& key) const;

    // The bytes of the file with the key set to the value.
    QByteArray withValue(const QString& section, const QString& key, const QString& value) const;

private:
    // The index of the header line of the first section of that name, or -1.
    qsizetype findSection(const QString& name) const;
    // One past the last line of the section whose header is at `header`.
    qsizetype sectionEnd(qsizetype header) const;

    QByteArray bytes_;
    QString text_; // the bytes decoded, one character per byte
    std::vector<Line> lines_;
};

} // namespace platform
