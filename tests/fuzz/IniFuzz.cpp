// Feeds any bytes to the reader and the writer of initialisation files. Beyond not
// crashing, checks that a key written reads back, that writing it again changes nothing,
// and that a write touches no byte outside the one line it adds or replaces.
#include "platform/io/Cp1252.h"
#include "platform/io/IniText.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using platform::IniText;

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "IniFuzz: %s\n", what);
        std::abort();
    }
}

// The bytes of `before` that `after` no longer holds, found between their common start
// and their common end, lie inside a single line.
void checkOneLineChanged(const QByteArray& before, const QByteArray& after) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const QByteArray removed = before.mid(prefix, before.size() - suffix - prefix);
    check(!removed.contains('\r') && !removed.contains('\n'), "a write changed another line");
}

void writeAndReadBack(const IniText& text, const QString& section, const QString& key) {
    // A value that reads back as written: no blanks or quotes at its ends, no ']' that
    // could turn a key line into a section header, a character above 0x7F.
    const QString value = QStringLiteral("v\u00e9 1");
    const QByteArray written = text.withValue(section, key, value);
    const IniText again(written);
    check(again.value(section, key) == value, "a written key does not read back");
    check(again.withValue(section, key, value) == written, "writing twice changed the file");
    checkOneLineChanged(text.bytes(), written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const IniText text(bytes);

    QStringList sections = {QString(), QStringLiteral("A"), QStringLiteral("Section")};
    QStringList keys = {QString(), QStringLiteral("x"), QStringLiteral("Key")};
    for (const auto& line : text.lines()) {
        if (line.kind == IniText::Kind::Section && sections.size() < 12)
            sections << line.name;
        else if (line.kind == IniText::Kind::Key && keys.size() < 12)
            keys << line.name;
    }

    for (const QString& section : sections) {
        for (const QString& key : keys) {
            const auto value = text.value(section, key);
            check(!value || value->size() <= IniText::MaxValue, "a value longer than allowed");
        }
    }
    for (qsizetype i = 0; i < std::min<qsizetype>(sections.size(), 6); ++i)
        for (qsizetype j = 0; j < std::min<qsizetype>(keys.size(), 6); ++j)
            writeAndReadBack(text, sections[i], keys[j]);

    // Names and a value cut from the input itself: anything at all, so only a write that
    // does not crash is asked of them.
    const QString wild = platform::Cp1252::decode(bytes.left(24));
    const QString tail = platform::Cp1252::decode(bytes.right(24));
    const IniText written(text.withValue(wild, tail, wild + tail));
    written.value(wild, tail);
    text.withValue(tail, wild, QString());
    return 0;
}
