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
    Station(FtdiDriver& driver, Clock& clock, Console& console) : link_(driver, clock), console_(console) {}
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

    AdapterLink& link() { return link_; }
    PortId portId() const { return portId_; }
    Clock& clock() { return link_.clock(); }
    FtHandle handle() const { return handle_; }
    AnswerBuffer& buffer() { return buffer_; }
    const Identity& identity() const { return identity_; }
    Console& console() { return console_; }

    // Reports a missing or wrong answer as the window does, and says so.
    ExitStatus noAnswer();
    ExitStatus transmissionFault();

private:
    AdapterLink link_;
    Console& console_;
    FtHandle handle_ = 0;
    PortId portId_ = 0;
    bool connected_ = false;
    AnswerBuffer buffer_{};
    Identity identity_;
};

} // namespace kuvot::cli
