// Safe formatting of integers: the placeholders, their options, and the errors of bad formats.
#include "platform/io/Format.h"

#include "TestSupport.h"
#include "platform/io/Exceptions.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

using platform::Format;

namespace {

struct FormatCase {
    const char* format;
    std::vector<int> args;
    const char* expected;
};

TEST(Format, ProducesText) {
    const FormatCase cases[] = {
        {"Pionnade [Tour %d : Joueur %d]", {7, 2}, "Pionnade [Tour 7 : Joueur 2]"},
        {"no placeholder, 100 per cent", {}, "no placeholder, 100 per cent"},
        {"100%%", {}, "100%"},
        {"%%d%d", {5}, "%d5"},
        {"%d", {-2147483647 - 1}, "-2147483648"},
        {"%D|%U|%X", {-3, 3, 3}, "-3|3|3"},
        // index: moves the counter, the next placeholders go on from there
        {"%1:d %0:d", {1, 2}, "2 1"},
        {"%1:d %d %0:d %d", {1, 2, 3}, "2 3 1 2"},
        // width, justification and precision
        {"%4d|", {7}, "   7|"},
        {"%-4d|", {7}, "7   |"},
        {"%2d", {12345}, "12345"},
        {"%.3d", {-5}, "-005"},
        {"%6.3d|", {-5}, "  -005|"},
        {"%-6.3d|", {42}, "042   |"},
        {"%.0d", {0}, "0"},
        {"%04d", {7}, "   7"}, // a leading 0 is part of the width, not a zero-fill flag
        {"%*d", {4, 7}, "   7"},
        {"%-*.*d|", {5, 3, 7}, "007  |"},
        {"%2:*d", {0, 0, 3, 9}, "  9"},
        {"%*d|", {-4, 7}, "7|"}, // a negative width from '*' asks for nothing
        {"%.*d", {-2, 7}, "7"},
        // unsigned and hexadecimal see the 32 bits of the value
        {"%u", {-1}, "4294967295"},
        {"%x", {255}, "FF"},
        {"%x", {-1}, "FFFFFFFF"},
        {"%.4x", {255}, "00FF"},
        {"%d", {1, 2, 3}, "1"}, // extra arguments are ignored
        // the end of the format cuts a placeholder off, and the output with it
        {"abc %", {}, "abc "},
        {"abc %5", {1}, "abc "},
        {"abc %1:-3.", {1}, "abc "},
        {"%d and %", {1}, "1 and "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(Format(QString::fromUtf8(c.format), c.args), QString::fromUtf8(c.expected));
    }
}

TEST(Format, CapsWidthAndPrecision) {
    EXPECT_EQ(Format(QStringLiteral("%999999999d"), {1}).size(), 4096);
    EXPECT_EQ(Format(QStringLiteral("%.99999999999999999999999d"), {-1}).size(), 4097);
    EXPECT_EQ(Format(QStringLiteral("%*.*d"), {2000000000, 2000000000, 1}).size(), 4096);
}

TEST(Format, TakesBracedArguments) {
    EXPECT_EQ(Format(QStringLiteral("%d-%d"), {3, 4}), QStringLiteral("3-4"));
    EXPECT_EQ(Format(QStringLiteral("plain"), {}), QStringLiteral("plain"));
}

struct FormatErrorCase {
    const char* format;
    std::vector<int> args;
    const char* message;
};

TEST(Format, RaisesConvertError) {
    const FormatErrorCase cases[] = {
        {"%s", {1, 2}, "Format '%s' invalid or incompatible with argument"},
        {"%5.2f", {1, 2}, "Format '%5.2f' invalid or incompatible with argument"},
        {"%n", {1, 2}, "Format '%n' invalid or incompatible with argument"},
        {"%1:-5.3e", {1, 2}, "Format '%1:-5.3e' invalid or incompatible with argument"},
        {"50% off", {1}, "Format '% ' invalid or incompatible with argument"},
        {"%d %d %d", {1, 2}, "No argument for format '%d'"},
        {"%d", {}, "No argument for format '%d'"},
        // no argument is checked before the type
        {"%s", {}, "No argument for format '%s'"},
        {"%5:d", {1, 2}, "No argument for format '%5:d'"},
        {"%99999999999999999999:d", {1}, "No argument for format '%99999999999999999999:d'"},
        {"%*d", {4}, "No argument for format '%*d'"},
        {"%.*d", {}, "No argument for format '%.*d'"},
        // the placeholder is quoted up to 31 characters
        {"%1:-0000000000000000000000000000000000005s",
         {1, 2},
         "Format '%1:-000000000000000000000000000' invalid or incompatible with argument"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        try {
            const QString out = Format(QString::fromUtf8(c.format), c.args);
            ADD_FAILURE() << "no error, gave " << out.toStdString();
        } catch (const platform::EConvertError& error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(c.message));
        }
    }
}

} // namespace
