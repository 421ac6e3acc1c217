#pragma once

#include "cli/Console.h"
#include "cli/ExitStatus.h"
#include "core/link/AdapterLink.h"
#include "core/link/CommandFrame.h"

#include <optional>

namespace kuvot::cli {

// The sensor identity from the connect.
struct Identity {
    std::uint8_t firmware = 0;
    std::uint16_t hardwareId = 0;
    std::uint8_t requiredManager = 0;
};

// One adapter and the sensor behind it for the length of a subcommand: the
// sensor goes back to its operating mode and the adapter is closed at the end,
// whatever came before.
class Station {
public:
    // An interruption (SIGINT, SIGTERM) lets the exchange on the wire finish
    // and starts no other.
    Station(FtdiDriver& driver, Clock& clock, Console& console);
    ~Station();
    Station(const Station&) = delete;
    Station& operator=(const Station&) = delete;

    // Opens the adapter given, or the only one attached.
    ExitStatus open(std::optional<PortId> port);
    // Switches the sensor to setup mode and identifies it; again after a
    // calibration that restarts it.
    ExitStatus connect();

    // Closes the adapter and leaves the sensor as it is (the update hands
    // it to its bootloader, which opens the adapter for itself).
    void closeAdapter();
    // The sensor waits in its bootloader for a program from now on, until
    // the update says it has one.
    void setInBootloader(bool waiting) { inBootloader_ = waiting; }

    // What is left at the end: the sensor back into its operating mode when
    // it was connected, and the adapter closed. Again at destruction when
    // not called before.
    void finish();

    // The one line an interruption ends with: what was done, what was not.
    QString interruptionLine() const;

    AdapterLink& link() { return link_; }
    PortId portId() const { return portId_; }
    Clock& clock() { return link_.clock(); }
    FtHandle handle() const { return handle_; }
    AnswerBuffer& buffer() { return buffer_; }
    const Identity& identity() const { return identity_; }
    Console& console() { return console_; }

    // Reports a missing or wrong answer as the window does, and says so;
    // after an interruption the silence is the tool's own doing, and the
    // interruption's line says what happened instead.
    ExitStatus noAnswer();
    ExitStatus transmissionFault();

private:
    AdapterLink link_;
    Console& console_;
    FtHandle handle_ = 0;
    PortId portId_ = 0;
    bool connected_ = false;
    bool wasConnected_ = false;
    bool inBootloader_ = false;
    AnswerBuffer buffer_{};
    Identity identity_;
};

} // namespace kuvot::cli
