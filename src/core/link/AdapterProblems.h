#pragma once

#include <QtGlobal>

namespace kuvot {

// The sentences a driver gives for why an adapter could not be opened, or
// what is wrong with one that did open; German, looked up in the catalogue
// when they are logged. The real and the simulated backend say the same.
namespace AdapterProblem {
inline constexpr const char* NoPermission = QT_TRANSLATE_NOOP("KUVOT",
    "Keine Zugriffsrechte auf den USB-Adapter: das Paket kuvot-manager (udev-Regel 70-kuvot-adapter.rules) "
    "installieren und den Adapter neu einstecken; außerhalb der Sitzung am Bildschirm zusätzlich den Benutzer "
    "in die Gruppe plugdev aufnehmen.");
inline constexpr const char* Busy = QT_TRANSLATE_NOOP("KUVOT",
    "Der USB-Adapter ist belegt: ein anderes Programm oder ein Treiber des Systems benutzt ihn.");
inline constexpr const char* Gone = QT_TRANSLATE_NOOP("KUVOT", "Der USB-Adapter ist nicht mehr angeschlossen.");
inline constexpr const char* OpenFailed = QT_TRANSLATE_NOOP("KUVOT", "Der USB-Adapter lässt sich nicht öffnen.");
inline constexpr const char* NoUsb = QT_TRANSLATE_NOOP("KUVOT", "Der USB-Zugriff des Systems ist nicht verfügbar.");
inline constexpr const char* LinkBroken =
    QT_TRANSLATE_NOOP("KUVOT", "Die Verbindung zum USB-Adapter ist unterbrochen.");
inline constexpr const char* EepromUnreadable =
    QT_TRANSLATE_NOOP("KUVOT", "Das EEPROM des USB-Adapters lässt sich nicht lesen.");
inline constexpr const char* CbusNotIo = QT_TRANSLATE_NOOP("KUVOT",
    "CBUS2 und CBUS3 sind im EEPROM des USB-Adapters nicht als I/O eingestellt: "
    "der Sensor lässt sich mit diesem Adapter nicht umschalten.");
} // namespace AdapterProblem

} // namespace kuvot
