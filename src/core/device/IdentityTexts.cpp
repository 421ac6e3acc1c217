#include "core/device/IdentityTexts.h"

#include "core/text/Fill.h"
#include "core/text/Translate.h"

namespace kuvot {

namespace {

QString Version(std::uint8_t v) { return QString::asprintf("V%d.%d", v / 10, v % 10); }

// The pattern is looked up before it is filled in, so that the catalogue
// holds one entry per pattern rather than one per number.
QString Filled(const char* pattern, int major, int minor)
{
    return Fill(T(pattern), {major, minor});
}

} // namespace

QString FirmwareVersionText(std::uint8_t f) { return Version(f); }

QString RequiredVersionText(std::uint8_t m) { return Version(m) + "x"; }

QString HardwareIdText(std::uint16_t hardwareId) { return QString::number(hardwareId); }

QStringList VersionCheckLines(std::uint8_t f, std::uint8_t m)
{
    QStringList lines{Filled(QT_TRANSLATE_NOOP("KUVOT", "Gerät V%d.%d"), f / 10, f % 10)};
    if (ManagerVersionFits(m))
        lines << Filled(QT_TRANSLATE_NOOP("KUVOT", "Manager-Software V%d.%d.x ist kompatibel"), kManagerMajor,
                        kManagerMinor);
    else
        lines << Filled(QT_TRANSLATE_NOOP("KUVOT", "Falsche Manager-Software Version, benötige V%d.%d.x !!!"), m / 10,
                        m % 10);
    return lines;
}

} // namespace kuvot
