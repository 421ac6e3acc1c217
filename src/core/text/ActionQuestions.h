#pragma once

#include <QtGlobal>

namespace kuvot {

// The questions asked before an action that changes the sensor, shared by the
// window and the command-line tool so that both ask in the same words; looked
// up in the catalogue when asked.
namespace ActionQuestion {
inline constexpr const char* SendAll =
    QT_TRANSLATE_NOOP("KUVOT", "ACHTUNG:\nSollen alle Einstellungen übertragen werden ?\n");
inline constexpr const char* Gain = QT_TRANSLATE_NOOP("KUVOT", "ACHTUNG:\nVerstärkung abgleichen?\n");
inline constexpr const char* BothReferences =
    QT_TRANSLATE_NOOP("KUVOT", "ACHTUNG:\nAbgleich für die Referenzwerte ausführen?\n");
inline constexpr const char* WriteCell =
    QT_TRANSLATE_NOOP("KUVOT", "ACHTUNG:\nSoll das EEprom an der angegebenen Adresse überschrieben werden?\n");
inline constexpr const char* SendId = QT_TRANSLATE_NOOP("KUVOT", "ACHTUNG:\nSoll die eingetragene ID übertragen werden ?\n");
inline constexpr const char* Update = QT_TRANSLATE_NOOP("KUVOT",
    "ACHTUNG:\nDas Update wird auf eigene Gefahr durchgeführt.\n\n"
    "Wird ein laufendes Update unterbrochen,\nso ist das Gerät nicht mehr "
    "funktionsfähig!\n\nIch erkläre mich damit einverstanden.\n");
} // namespace ActionQuestion

} // namespace kuvot
