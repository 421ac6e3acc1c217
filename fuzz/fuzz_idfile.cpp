// Any bytes as the contents of the ID file, looked up through a real file
// path (an in-memory file, so no disk is touched) and as text. Besides the sanitizers,
// checks that failures leave the outputs alone and that every text is UTF-8.
#include "core/identity/IdFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <sys/mman.h>
#include <unistd.h>

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// Decodes by code point value, a different route from the reader's own
// table of byte ranges.
bool IsUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        std::uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            point = point << 6 | (next & 0x3F);
        }
        const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::string FilePath()
{
    static const int fd = memfd_create("kuvot-id-file", 0);
    Check(fd >= 0);
    return "/proc/self/fd/" + std::to_string(fd);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string valid = kuvot::ValidUtf8(bytes);
    Check(IsUtf8(valid));
    if (IsUtf8(bytes))
        Check(valid == bytes);

    static const std::string path = FilePath();
    const int fd = std::stoi(path.substr(path.rfind('/') + 1));
    Check(ftruncate(fd, 0) == 0);
    Check(pwrite(fd, data, size, 0) == static_cast<ssize_t>(size));

    struct Outputs {
        std::string date = "d", type = "t", legend = "l";
        int tk = kuvot::kNoTk;
        int result = 99;
        bool operator==(const Outputs&) const = default;
    };
    // The file costs system calls, so one ID goes through it, and the same
    // ID through the contents must give the same.
    Outputs fromFile;
    fromFile.result = kuvot::IdFileLookup(path, 17, fromFile.date, fromFile.type, fromFile.tk, fromFile.legend);
    const std::string json(bytes);
    for (int id : {17, 0, 300}) {
        Outputs out;
        out.result = kuvot::IdTextLookup(json, id, out.date, out.type, out.tk, out.legend);
        if (id == 17)
            Check(out == fromFile);
        Check(out.result == 0 || out.result == -1);
        if (out.result == -1)
            Check(out.type == "t" && out.legend == "l" && out.tk == kuvot::kNoTk);
        Check(IsUtf8(out.date) && IsUtf8(out.type) && IsUtf8(out.legend));
        Check(IsUtf8(kuvot::IdEntryCaption(out.type, out.legend, out.tk, out.date)));
    }
    return 0;
}
