/*
 * Stands in for the libftdi and libusb calls the link uses, serving all of them from one
 * FakeLibFtdi state that tests reach through Fake() and clear with Reset(). ftdi_usb_find_all
 * hands out list entries that point at libusb_device records holding a device index.
 * ftdi_usb_open_dev stores that index plus one in the context, and later calls map it back through
 * DeviceOf, so those calls need a context opened first. Most calls are logged as text lines,
 * written bytes are collected, and reads are served from each device's queued chunks.
 */
#include "FakeLibFtdi.h"

#include <ftdi.h>
#include <libusb.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

// The device a list entry points at: libusb leaves the type opaque.
struct libusb_device {
    // Position of the device in state.devices.
    std::size_t index;
};

namespace kuvot::fake {

namespace {

FakeLibFtdi state;
// A deque keeps its elements in place when more are pushed at the end, so list entries from an
// earlier ftdi_usb_find_all stay valid until Reset.
std::deque<libusb_device> handles; // stable addresses for list entries

kuvot::fake::FakeDevice* DeviceOf(const ftdi_context* ctx)
{
    if (ctx == nullptr || ctx->usb_dev == nullptr)
        return nullptr;
    // Undoes the index plus one stored by ftdi_usb_open_dev; at() throws for an index beyond the
    // devices.
    return &state.devices.at(reinterpret_cast<std::uintptr_t>(ctx->usb_dev) - 1);
}

void Log(std::string line)
{
    state.calls.push_back(std::move(line));
}

} // namespace

FakeLibFtdi& Fake()
{
    return state;
}

void Reset()
{
    // The handles are cleared along with the state, since list entries point into them.
    state = {};
    handles.clear();
}

} // namespace kuvot::fake

using kuvot::fake::DeviceOf;
using kuvot::fake::Log;
using kuvot::fake::state;

ftdi_context* ftdi_new()
{
    // openContexts rises with each ftdi_new and falls with each ftdi_free, so tests can check that
    // every context was freed.
    ++state.openContexts;
    return new ftdi_context{};
}

void ftdi_free(ftdi_context* ftdi)
{
    --state.openContexts;
    delete ftdi;
}

int ftdi_usb_find_all(ftdi_context*, ftdi_device_list** devlist, int vendor, int product)
{
    Log("find_all " + std::to_string(vendor) + ":" + std::to_string(product));
    // tail points at the link to fill next, so entries come out in device order.
    ftdi_device_list** tail = devlist;
    *devlist = nullptr;
    for (std::size_t i = 0; i < state.devices.size(); ++i) {
        kuvot::fake::handles.push_back({i});
        *tail = new ftdi_device_list{nullptr, &kuvot::fake::handles.back()};
        tail = &(*tail)->next;
    }
    return static_cast<int>(state.devices.size());
}

void ftdi_list_free2(ftdi_device_list* devlist)
{
    while (devlist != nullptr)
        delete std::exchange(devlist, devlist->next);
}

int libusb_get_device_descriptor(libusb_device* dev, libusb_device_descriptor* desc)
{
    *desc = {};
    // Every device reports the same vendor and product IDs; only bcdDevice differs from one device
    // to the next.
    desc->idVendor = 0x0403;
    desc->idProduct = 0x6001;
    desc->bcdDevice = state.devices.at(dev->index).bcdDevice;
    return 0;
}

uint8_t libusb_get_bus_number(libusb_device*)
{
    return 1;
}

uint8_t libusb_get_device_address(libusb_device* dev)
{
    // The address follows the index, so each device looks distinct on the same bus.
    return static_cast<uint8_t>(dev->index + 2);
}

int ftdi_usb_open_dev(ftdi_context* ftdi, libusb_device* dev)
{
    Log("open_dev " + std::to_string(dev->index) + " detach=" + std::to_string(ftdi->module_detach_mode));
    // A nonzero openStatus is returned and the context stays unopened.
    if (const int status = state.devices.at(dev->index).openStatus; status != 0)
        return status;
    // The device's place in the list, plus one, stands in for the handle.
    ftdi->usb_dev = reinterpret_cast<libusb_device_handle*>(dev->index + 1);
    return 0;
}

int ftdi_usb_close(ftdi_context* ftdi)
{
    Log("close");
    ftdi->usb_dev = nullptr;
    return 0;
}

int ftdi_set_latency_timer(ftdi_context*, unsigned char latency)
{
    Log("latency " + std::to_string(latency));
    return 0;
}

int ftdi_read_eeprom_location(ftdi_context* ftdi, int eeprom_addr, unsigned short* eeprom_val)
{
    Log("eeprom " + std::to_string(eeprom_addr));
    const auto& words = DeviceOf(ftdi)->eeprom;
    const auto it = words.find(eeprom_addr);
    *eeprom_val = it == words.end() ? 0xFFFF : it->second;
    return 0;
}

int ftdi_set_baudrate(ftdi_context* ftdi, int baudrate)
{
    Log("baud " + std::to_string(baudrate) + " bitbang=" + std::to_string(ftdi->bitbang_enabled));
    return 0;
}

int ftdi_set_line_property(ftdi_context*, ftdi_bits_type bits, ftdi_stopbits_type sbit, ftdi_parity_type parity)
{
    const char* const parities = "NOEMS";
    // Any setting other than one or two stop bits is logged as 15.
    const int stop = sbit == STOP_BIT_1 ? 1 : sbit == STOP_BIT_2 ? 2 : 15;
    Log(std::string("line ") + (bits == BITS_8 ? '8' : '7') + parities[parity] + std::to_string(stop));
    return 0;
}

int ftdi_setflowctrl(ftdi_context*, int flowctrl)
{
    Log(flowctrl == SIO_DISABLE_FLOW_CTRL ? "flow off" : "flow " + std::to_string(flowctrl));
    return 0;
}

int ftdi_write_data(ftdi_context* ftdi, const unsigned char* buf, int size)
{
    Log("write " + std::to_string(size));
    const unsigned limit = DeviceOf(ftdi)->writeLimit;
    // A writeLimit of 0 takes everything; otherwise at most that many bytes are kept and reported,
    // which lets tests cause short writes.
    const int taken = limit == 0 ? size : std::min(size, static_cast<int>(limit));
    state.written.insert(state.written.end(), buf, buf + taken);
    return taken;
}

int ftdi_read_data(ftdi_context* ftdi, unsigned char* buf, int size)
{
    auto& reads = DeviceOf(ftdi)->reads;
    // With nothing queued, a read returns 0 bytes and no error.
    if (reads.empty())
        return 0;
    // A chunk without bytes stands for a status, which is returned once before the chunk is
    // removed.
    kuvot::fake::FakeDevice::Chunk& chunk = reads.front();
    if (chunk.bytes.empty()) {
        const int status = chunk.status;
        reads.pop_front();
        return status;
    }
    // Bytes are served up to size per call and the rest waits for the next read: a 10-byte chunk
    // read with size 4 gives 4, then 4, then 2.
    const int n = std::min(size, static_cast<int>(chunk.bytes.size()));
    std::memcpy(buf, chunk.bytes.data(), static_cast<std::size_t>(n));
    chunk.bytes.erase(chunk.bytes.begin(), chunk.bytes.begin() + n);
    if (chunk.bytes.empty())
        reads.pop_front();
    return n;
}

int ftdi_poll_modem_status(ftdi_context* ftdi, unsigned short* status)
{
    Log("modem");
    int& polls = DeviceOf(ftdi)->modemPollsUntilEmpty;
    const bool empty = polls == 0;
    // The count falls by one per poll: a count of 2 reports 0, then 0, then 0x4000 from the third
    // poll on.
    if (polls > 0)
        --polls;
    *status = empty ? 0x4000 : 0;
    return 0;
}

int ftdi_tcioflush(ftdi_context*)
{
    Log("tcioflush");
    return 0;
}

int ftdi_tciflush(ftdi_context*)
{
    Log("tciflush");
    return 0;
}

int ftdi_tcoflush(ftdi_context*)
{
    Log("tcoflush");
    return 0;
}

int ftdi_read_pins(ftdi_context* ftdi, unsigned char* pins)
{
    Log("read_pins");
    *pins = DeviceOf(ftdi)->pins;
    return 0;
}

int ftdi_set_bitmode(ftdi_context* ftdi, unsigned char bitmask, unsigned char mode)
{
    char line[32];
    std::snprintf(line, sizeof line, "bitmode %02X %02X", bitmask, mode);
    Log(line);
    // As the library does: from now on it scales baud rates for bit-bang.
    ftdi->bitbang_enabled = mode == BITMODE_RESET ? 0 : 1;
    return 0;
}
