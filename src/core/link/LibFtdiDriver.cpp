#include "core/link/LibFtdiDriver.h"

#include "core/link/AdapterProblems.h"

#include <ftdi.h>
#include <libusb.h>

#include <algorithm>
#include <chrono>
#include <climits>

namespace kuvot {

namespace {

// Bounds one USB request, never a whole read: a healthy chip answers every
// latency period, and a 64-byte write waits at most for 64 bytes of room in
// the chip's buffer (about 270 ms at 2400 baud). libusb reads 0 as "forever".
constexpr int kUsbTimeoutMs = 1000;
// The chip holds back a partly filled packet for this long; its default of
// 16 ms would be added to every answer. One byte takes 4.2 ms on the line.
constexpr unsigned char kLatencyMs = 2;
// One full-speed USB packet; at 2400 baud a large chunk would outlast any
// sensible USB time-out on the wire.
constexpr unsigned kWriteChunk = 64;
// Line status bit TEMT in the second byte of the modem status.
constexpr unsigned short kTransmitterEmpty = 0x4000;

// The sensor's mode lines are CBUS2 and CBUS3; where the EEPROM keeps their
// function: FT232R one nibble each in word 0x0A, FT-X one byte each in 0x0E.
constexpr int kFt232rCbusWord = 0x0A;
constexpr int kFtxCbus23Word = 0x0E;

constexpr unsigned kChipUnknown = 3;

struct ContextRelease {
    void operator()(ftdi_context* ctx) const
    {
        // Releasing the interface is what hands the adapter back to ftdi_sio.
        if (ctx->usb_dev != nullptr)
            ftdi_usb_close(ctx);
        ftdi_free(ctx);
    }
};
using Context = std::unique_ptr<ftdi_context, ContextRelease>;

struct ListRelease {
    void operator()(ftdi_device_list* list) const { ftdi_list_free2(list); }
};
using DeviceList = std::unique_ptr<ftdi_device_list, ListRelease>;

// Only the two supported chips need their own codes; anything else is
// "unknown" to the link, which refuses it without opening it.
unsigned ChipTypeOf(std::uint16_t bcdDevice)
{
    switch (bcdDevice) {
    case 0x0600:
        return FtChipFt232R;
    case 0x1000:
        return FtChipFtX;
    default:
        return kChipUnknown;
    }
}

// Every FTDI device libftdi knows of, in libusb's order; the list holds
// references into `ctx`, so it must go before the context does.
int FindAll(ftdi_context* ctx, DeviceList& list)
{
    ftdi_device_list* head = nullptr;
    const int found = ftdi_usb_find_all(ctx, &head, 0, 0);
    list.reset(head);
    return found;
}

bool OpenFailedForLackOfRights(int status)
{
    // -4: libusb_open() refused; -8: the kernel driver could not be detached
    // for want of rights.
    return status == -4 || status == -8;
}

bool OpenFailedAsBusy(int status)
{
    // -5: the interface is claimed elsewhere; -3: the configuration cannot be
    // set while another driver holds the device.
    return status == -5 || status == -3;
}

} // namespace

struct LibFtdiDriver::Device {
    Context ctx;
    unsigned type = 0;
    // 0 until set: a read then looks once and returns what has arrived.
    unsigned readTimeoutMs = 0;
};

LibFtdiDriver::LibFtdiDriver(Clock& clock) : clock_(clock) {}

LibFtdiDriver::~LibFtdiDriver() = default;

LibFtdiDriver::Device* LibFtdiDriver::find(FtHandle handle)
{
    const auto it = open_.find(handle);
    return it == open_.end() ? nullptr : it->second.get();
}

int LibFtdiDriver::ioFailure()
{
    problem_ = AdapterProblem::LinkBroken;
    return FtIoError;
}

int LibFtdiDriver::createDeviceInfoList(unsigned& count)
{
    count = 0;
    listed_.clear();
    problem_.clear();
    Context ctx(ftdi_new());
    if (!ctx) {
        problem_ = AdapterProblem::NoUsb;
        return FtIoError;
    }
    DeviceList list;
    if (FindAll(ctx.get(), list) < 0) {
        problem_ = AdapterProblem::NoUsb;
        return FtIoError;
    }
    for (ftdi_device_list* entry = list.get(); entry != nullptr; entry = entry->next) {
        libusb_device_descriptor desc{};
        if (libusb_get_device_descriptor(entry->dev, &desc) != 0)
            continue;
        listed_.push_back({libusb_get_bus_number(entry->dev), libusb_get_device_address(entry->dev),
                           ChipTypeOf(desc.bcdDevice), (unsigned{desc.idVendor} << 16) | desc.idProduct});
    }
    count = static_cast<unsigned>(listed_.size());
    return FtOk;
}

int LibFtdiDriver::getDeviceInfoDetail(unsigned index, FtDeviceInfo& info)
{
    if (index >= listed_.size())
        return FtDeviceNotFound;
    const ListedDevice& listed = listed_[index];
    info = {};
    info.type = listed.type;
    info.id = listed.id;
    info.locationId = (unsigned{listed.bus} << 8) | listed.address;
    // Serial number and description would need the device opened.
    return FtOk;
}

int LibFtdiDriver::open(unsigned index, FtHandle& handle)
{
    handle = 0;
    // Each attempt tells only of itself: a busy adapter met during a search
    // must not be blamed on the next one that opens fine.
    problem_.clear();
    if (index >= listed_.size())
        return FtDeviceNotFound;
    const ListedDevice& listed = listed_[index];

    Context ctx(ftdi_new());
    if (!ctx) {
        problem_ = AdapterProblem::NoUsb;
        return FtIoError;
    }
    ctx->module_detach_mode = AUTO_DETACH_REATACH_SIO_MODULE;
    ctx->usb_read_timeout = kUsbTimeoutMs;
    ctx->usb_write_timeout = kUsbTimeoutMs;

    // The listed device belongs to the context that listed it: look it up
    // again in this one, by its place on the bus.
    DeviceList list;
    if (FindAll(ctx.get(), list) < 0) {
        problem_ = AdapterProblem::NoUsb;
        return FtIoError;
    }
    libusb_device* dev = nullptr;
    for (ftdi_device_list* entry = list.get(); entry != nullptr && dev == nullptr; entry = entry->next)
        if (libusb_get_bus_number(entry->dev) == listed.bus && libusb_get_device_address(entry->dev) == listed.address)
            dev = entry->dev;
    if (dev == nullptr) {
        problem_ = AdapterProblem::Gone;
        return FtDeviceNotFound;
    }

    // Resets the chip and sets 9600 baud; the caller configures the line.
    if (const int status = ftdi_usb_open_dev(ctx.get(), dev); status != 0) {
        problem_ = OpenFailedForLackOfRights(status) ? AdapterProblem::NoPermission
                   : OpenFailedAsBusy(status)        ? AdapterProblem::Busy
                                                     : AdapterProblem::OpenFailed;
        return FtDeviceNotOpened;
    }
    list.reset();
    if (ftdi_set_latency_timer(ctx.get(), kLatencyMs) != 0)
        return ioFailure();

    auto device = std::make_unique<Device>();
    device->ctx = std::move(ctx);
    device->type = listed.type;
    checkCbusConfiguration(*device);
    handle = nextHandle_++;
    open_.emplace(handle, std::move(device));
    return FtOk;
}

// CBUS bit-bang mode is silently without effect on lines whose EEPROM
// function is not I/O, so the user has to hear it from us.
void LibFtdiDriver::checkCbusConfiguration(Device& device)
{
    std::uint16_t word = 0;
    bool modeLinesAreIo = true;
    if (device.type == FtChipFt232R) {
        if (ftdi_read_eeprom_location(device.ctx.get(), kFt232rCbusWord, &word) != 0)
            return;
        modeLinesAreIo = ((word >> 8) & 0x0F) == CBUS_IOMODE && ((word >> 12) & 0x0F) == CBUS_IOMODE;
    } else if (device.type == FtChipFtX) {
        if (ftdi_read_eeprom_location(device.ctx.get(), kFtxCbus23Word, &word) != 0)
            return;
        modeLinesAreIo = (word & 0xFF) == CBUSX_IOMODE && (word >> 8) == CBUSX_IOMODE;
    }
    if (!modeLinesAreIo)
        problem_ = AdapterProblem::CbusNotIo;
}

int LibFtdiDriver::close(FtHandle handle)
{
    const auto it = open_.find(handle);
    if (it == open_.end())
        return FtInvalidHandle;
    const int status = ftdi_usb_close(it->second->ctx.get());
    open_.erase(it);
    return status == 0 ? FtOk : ioFailure();
}

int LibFtdiDriver::readEE(FtHandle handle, unsigned wordAddress, std::uint16_t& value)
{
    Device* device = find(handle);
    if (device == nullptr)
        return FtInvalidHandle;
    if (wordAddress > 0xFFFF)
        return FtInvalidParameter;
    unsigned short word = 0;
    if (ftdi_read_eeprom_location(device->ctx.get(), static_cast<int>(wordAddress), &word) != 0) {
        problem_ = AdapterProblem::EepromUnreadable;
        return FtEepromReadFailed;
    }
    value = word;
    return FtOk;
}

int LibFtdiDriver::setBaudRate(FtHandle handle, unsigned baud)
{
    Device* device = find(handle);
    if (device == nullptr)
        return FtInvalidHandle;
    if (baud == 0 || baud > INT_MAX)
        return FtInvalidParameter;
    // Once any bit mode is on, libftdi multiplies every rate by 4 for the
    // bit-bang clock; beside CBUS mode the UART keeps its own rate.
    ftdi_context* ctx = device->ctx.get();
    const unsigned char bitbang = ctx->bitbang_enabled;
    ctx->bitbang_enabled = 0;
    const int status = ftdi_set_baudrate(ctx, static_cast<int>(baud));
    ctx->bitbang_enabled = bitbang;
    if (status == -1)
        return FtInvalidParameter;
    return status == 0 ? FtOk : ioFailure();
}

int LibFtdiDriver::setDataCharacteristics(FtHandle handle, std::uint8_t wordLength, std::uint8_t stopBits,
                                          std::uint8_t parity)
{
    Device* device = find(handle);
    if (device == nullptr)
        return FtInvalidHandle;
    // The chip driver's codes: 7 or 8 bits; stop bits 0 = one, 2 = two;
    // parity 0-4 none, odd, even, mark, space, as libftdi numbers them.
    if ((wordLength != 7 && wordLength != 8) || (stopBits != 0 && stopBits != 2) || parity > SPACE)
        return FtInvalidParameter;
    const auto bits = wordLength == 8 ? BITS_8 : BITS_7;
    const auto stop = stopBits == 0 ? STOP_BIT_1 : STOP_BIT_2;
    if (ftdi_set_line_property(device->ctx.get(), bits, stop, static_cast<ftdi_parity_type>(parity)) != 0)
        return ioFailure();
    return FtOk;
}

int LibFtdiDriver::setFlowControl(FtHandle handle, std::uint16_t flow, std::uint8_t, std::uint8_t)
{
    Device* device = find(handle);
    if (device == nullptr)
        return FtInvalidHandle;
    // The sensor's single-wire line has no handshake.
    if (flow != 0)
        return FtInvalidParameter;
    if (ftdi_setflowctrl(device->ctx.get(), SIO_DISABLE_FLOW_CTRL) != 0)
        return ioFailure();
    return FtOk;
}

int LibFtdiDriver::setTimeouts(FtHandle handle, unsigned readMs, unsigned writeMs)
{
    Device* device = find(handle);
    if (device == nullptr)
        return FtInvalidHandle;
    device->readTimeoutMs = readMs;
    // The chip driver's write time-out 0 means "none"; libusb's 0 would mean
    // "forever", so each chunk keeps its bounded USB time-out instead.
    if (writeMs != 0)
        device->ctx->usb_write_timeout = static_cast<int>(std::min<unsigned>(writeMs, INT_MAX));
    return FtOk;
}

int LibFtdiDriver::write(FtHandle handle, const std::uint8_t* data, unsigned length, unsigned& written)
{
    written = 0;
    Device* device = find(handle);
    if (device == nullptr)
        return FtInvalidHandle;
    while (written < length) {
        const unsigned chunk = std::min(kWriteChunk, length - written);
        const int sent = ftdi_write_data(device->ctx.get(), data + written, static_cast<int>(chunk));
        if (sent < 0)
            return ioFailure();
        written += static_cast<unsigned>(sent);
        if (static_cast<unsigned>(sent) < chunk)
            break;
    }
    return FtOk;
}

int LibFtdiDriver::read(FtHandle handle, std::uint8_t* buffer, unsigned length, unsigned& received)
{
    received = 0;
    Device* device = find(handle);
    if (device == nullptr)
        return FtInvalidHandle;
    if (length > INT_MAX)
        return FtInvalidParameter;
    // libftdi returns after one USB packet, with no data when the sensor sent
    // none within a latency period: the whole read needs its own deadline.
    // Each empty call blocks for that period, so the loop does not spin.
    const Clock::Time deadline = clock_.now() + std::chrono::milliseconds(device->readTimeoutMs);
    while (received < length) {
        const int got = ftdi_read_data(device->ctx.get(), buffer + received, static_cast<int>(length - received));
        // A USB time-out is just an empty turn; the deadline decides.
        if (got < 0 && got != LIBUSB_ERROR_TIMEOUT)
            return ioFailure();
        if (got > 0)
            received += static_cast<unsigned>(got);
        if (received == length || clock_.now() >= deadline)
            break;
        clock_.idle();
    }
    return FtOk;
}

int LibFtdiDriver::getStatus(FtHandle handle, unsigned& rxQueue, unsigned& txQueue, unsigned& events)
{
    rxQueue = txQueue = events = 0;
    Device* device = find(handle);
    if (device == nullptr)
        return FtInvalidHandle;
    unsigned short status = 0;
    if (ftdi_poll_modem_status(device->ctx.get(), &status) != 0)
        return ioFailure();
    // The chip does not count its queues: only what libftdi holds back is
    // known, and a transmitter that is not yet empty counts as one byte.
    rxQueue = device->ctx->readbuffer_remaining;
    txQueue = (status & kTransmitterEmpty) ? 0 : 1;
    return FtOk;
}

int LibFtdiDriver::purge(FtHandle handle, unsigned mask)
{
    Device* device = find(handle);
    if (device == nullptr)
        return FtInvalidHandle;
    ftdi_context* ctx = device->ctx.get();
    int status = 0;
    switch (mask) {
    case kPurgeRx | kPurgeTx:
        status = ftdi_tcioflush(ctx);
        break;
    case kPurgeRx:
        status = ftdi_tciflush(ctx);
        break;
    case kPurgeTx:
        status = ftdi_tcoflush(ctx);
        break;
    default:
        return FtInvalidParameter;
    }
    return status == 0 ? FtOk : ioFailure();
}

int LibFtdiDriver::getBitMode(FtHandle handle, std::uint8_t& pins)
{
    Device* device = find(handle);
    if (device == nullptr)
        return FtInvalidHandle;
    unsigned char levels = 0;
    if (ftdi_read_pins(device->ctx.get(), &levels) != 0)
        return ioFailure();
    // The levels on the pins, driven or not, as the chip driver reports them.
    pins = static_cast<std::uint8_t>(levels & 0x0F);
    return FtOk;
}

int LibFtdiDriver::setBitMode(FtHandle handle, std::uint8_t mask, std::uint8_t mode)
{
    Device* device = find(handle);
    if (device == nullptr)
        return FtInvalidHandle;
    if (mode != kBitModeCbus && mode != BITMODE_RESET)
        return FtInvalidParameter;
    if (ftdi_set_bitmode(device->ctx.get(), mask, mode) != 0)
        return ioFailure();
    return FtOk;
}

} // namespace kuvot
