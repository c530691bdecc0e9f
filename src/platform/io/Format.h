// Delphi-style formatting of integers into texts that come from hand-edited language
// files (captions, messages). Never hands the format to printf: a bad format raises
// EConvertError instead of crashing.
#pragma once

#include <QString>
#include <initializer_list>
#include <vector>

namespace platform {

// Replaces each placeholder %[index:][-][width][.precision]type of the format by the next
// argument ("%%" gives '%'):
//   d  signed decimal;  u  the value as an unsigned 32-bit decimal;
//   x  the value as an unsigned 32-bit hexadecimal, in uppercase digits.
// The type letter may be in either case. "index:" moves the argument counter to that
// (0-based) argument, and the following placeholders go on from there. '*' as width or
// precision takes it from the next argument. '-' left-justifies within the width (blanks
// pad on the left otherwise); the precision is a minimum count of digits, zero-padded after
// any minus sign. Width and precision are capped at 4096 each.
// Extra arguments are ignored; a placeholder cut off by the end of the format ends the
// output there.
// Raises EConvertError "No argument for format '%x'" when no argument is left for a
// placeholder, and "Format '%x' invalid or incompatible with argument" when its type is
// none of d, u, x ('%x' being the placeholder's text, cut to 31 characters).
QString Format(const QString& format, std::initializer_list<int> args);
QString Format(const QString& format, const std::vector<int>& args);

// Format, or the format itself, as written, when it does not fit its arguments: for the
// texts of a language file that are shown or read aloud, which must never stop the game.
QString formatOrAsWritten(const QString& format, std::initializer_list<int> args);

// A change as it is shown: "+12", "−249" (with a minus sign, U+2212), "±0".
QString formatChange(int change);

} // namespace platform
