// Feeds any format and arguments to Format: it may raise EConvertError, nothing else, and
// its output stays within the bound that the caps on width and precision set: no
// placeholder gives more than 4097 characters (4096 digits and a sign).
#include "platform/io/Exceptions.h"
#include "platform/io/Format.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first bytes give up to four arguments, the rest is the format in UTF-8.
    std::vector<int> args;
    std::size_t pos = 0;
    const std::size_t count = size > 0 ? data[pos++] % 5 : 0;
    while (args.size() < count && pos + sizeof(int) <= size) {
        int value;
        std::memcpy(&value, data + pos, sizeof value);
        args.push_back(value);
        pos += sizeof value;
    }
    const QString format =
        QString::fromUtf8(reinterpret_cast<const char*>(data + pos), qsizetype(size - pos));
    try {
        const QString out = platform::Format(format, args);
        if (out.size() > format.size() * 4097) {
            std::fprintf(stderr, "FormatFuzz: %lld characters from a format of %lld\n",
                         static_cast<long long>(out.size()), static_cast<long long>(format.size()));
            std::abort();
        }
    } catch (const platform::EConvertError&) {
    }
    return 0;
}
