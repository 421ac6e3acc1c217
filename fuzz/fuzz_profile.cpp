// Any bytes as a settings file: read and written as the profile format. Besides
// the sanitizers, checks that a written key reads back, that a second write
// of the same value changes nothing, and that keys elsewhere stay as they were.
#include "core/settings/ProfileFormat.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

constexpr std::string_view kKeys[] = {"HWID", "Version", "Config", "Legend", "ucZyklen"};
constexpr std::string_view kOtherSections[] = {"Allgemein", "Daten", ""};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view key = kKeys[data[0] % std::size(kKeys)];
    const std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);

    for (std::string_view k : kKeys)
        if (const auto value = kuvot::ReadProfileString(file, "KUVOT", k))
            kuvot::ProfileInteger(*value);

    const std::string value = "v" + std::to_string(size);
    const std::string once = kuvot::WriteProfileString(file, "KUVOT", key, value);
    Check(kuvot::ReadProfileString(once, "KUVOT", key) == value);
    Check(kuvot::WriteProfileString(once, "KUVOT", key, value) == once);
    for (std::string_view section : kOtherSections)
        for (std::string_view k : kKeys)
            Check(kuvot::ReadProfileString(once, section, k) == kuvot::ReadProfileString(file, section, k));
    for (std::string_view k : kKeys)
        if (k != key)
            Check(kuvot::ReadProfileString(once, "KUVOT", k) == kuvot::ReadProfileString(file, "KUVOT", k));
    // A line break in a value never becomes a line of its own.
    const std::string injected = kuvot::WriteProfileString(file, "KUVOT", key, "a\r\n[KUVOT]\nx=1");
    Check(kuvot::ReadProfileString(injected, "KUVOT", key) == "a  [KUVOT] x=1");
    return 0;
}
