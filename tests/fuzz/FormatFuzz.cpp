// Feeds any format and arguments to Format: it may raise EConvertError, nothing else.
#include "platform/Exceptions.h"
#include "platform/Format.h"

#include <cstdint>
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
        platform::Format(format, args);
    } catch (const platform::EConvertError&) {
    }
    return 0;
}
