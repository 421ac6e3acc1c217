#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

// A stand-in for the few libftdi1 and libusb calls the real backend makes.
// FakeLibFtdi.cpp defines those functions in the test program itself, which
// the linker prefers to the shared libraries: the backend runs unchanged,
// against devices a test describes, and every call lands in the log.
namespace kuvot::fake {

// libusb's codes, which ftdi_read_data passes on.
constexpr int kUsbIoError = -1;
constexpr int kUsbTimeout = -7;

struct FakeDevice {
    std::uint16_t bcdDevice = 0x0600;
    std::map<int, std::uint16_t> eeprom;  // word address -> value; others 0xFFFF
    int openStatus = 0;                   // what ftdi_usb_open_dev returns
    std::uint8_t pins = 0;                // what ftdi_read_pins reports
    // What successive ftdi_read_data calls return: bytes, or an empty entry
    // with `status` for a USB packet without data (0) or an error (< 0).
    struct Chunk {
        std::vector<std::uint8_t> bytes;
        int status = 0;
    };
    std::deque<Chunk> reads;
    unsigned writeLimit = 0;             // 0: each write call takes all
    int modemPollsUntilEmpty = 0;        // -1: the transmitter never empties
};

struct FakeLibFtdi {
    std::vector<FakeDevice> devices;
    // One line per call, for example "open_dev 1 detach=2" or "write 64".
    std::vector<std::string> calls;
    std::vector<std::uint8_t> written;
    int openContexts = 0;
};

// The one instance the fake functions work on; Reset() before each test.
FakeLibFtdi& Fake();
void Reset();

} // namespace kuvot::fake
