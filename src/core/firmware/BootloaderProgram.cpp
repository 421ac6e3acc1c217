/*
 * Carries a firmware region to the sensor's bootloader over an adapter link. It sends a connect
 * byte and expects a two-byte answer, then sends 64-byte blocks counted from address 0, each
 * framed with its index and a checksum and resent while the bootloader answers faulty, then an end
 * frame. Each step is logged to the sink. blocksStarting, blockNext for each attempt, and
 * blocksDone come in that order, and blocksDone only when the run reaches its end frame.
 */
#include "core/firmware/BootloaderProgram.h"

#include "core/firmware/FirmwareImage.h"
#include "core/link/CommandFrame.h"
#include "core/text/Fill.h"
#include "core/text/Translate.h"

namespace kuvot {

namespace {
constexpr std::uint8_t kConnectRequest = 0xB5;
constexpr std::uint8_t kConnectAnswer = 0xC5;
constexpr std::uint8_t kBlockOk = 0x00;
constexpr std::uint8_t kBlockFaulty = 0xFF;
constexpr std::array<std::uint8_t, 2> kEndFrame{0xFF, 0xFF};
constexpr int kAborted = 5;

// The lower bound is tested first so that the unsigned subtraction cannot wrap; addresses outside
// the buffer read as erased.
std::uint8_t ByteAt(const HexRegion& region, std::uint32_t address)
{
    if (address < region.start || address - region.start >= region.data.size())
        return 0xFF;
    return region.data[address - region.start];
}

// An abort logs its reason and returns kAborted without calling blocksDone.
int Abort(BootloaderSink& sink, const QString& reason)
{
    sink.append(Fill(T("Fehler: %s"), {reason}));
    return kAborted;
}

// The bootloader returns the connect byte, then its acknowledgement; each
// byte is waited for on its own.
bool Connect(AdapterLink& link, FtHandle handle)
{
    link.LinkWrite(handle, &kConnectRequest, 1);
    std::array<std::uint8_t, 2> answer{};
    // Only bytes that actually arrived are counted, so a missing one fails the connect.
    int received = 0;
    for (int i = 0; i < 2; ++i) {
        std::uint8_t byte = 0;
        if (link.LinkRead(handle, &byte, 1) == 1)
            answer[received++] = byte;
    }
    return received == 2 && answer[0] == kConnectRequest && answer[1] == kConnectAnswer;
}
} // namespace

unsigned BlockCount(const HexRegion& region)
{
    // Counted from address 0, not from the region's start: a highest address of 0x39FF gives 14847
    // / 64 + 1 = 232 blocks.
    return region.highest / kBlockSize + 1;
}

BlockFrame MakeBlockFrame(const HexRegion& region, unsigned index)
{
    BlockFrame frame{};
    // The index goes low byte first: block 300 sends 0x2C, then 0x01.
    frame[0] = static_cast<std::uint8_t>(index);
    frame[1] = static_cast<std::uint8_t>(index >> 8);
    for (unsigned k = 0; k < kBlockSize; ++k)
        frame[2 + k] = ByteAt(region, index * kBlockSize + k);
    frame.back() = Sum8(frame.data(), frame.size() - 1);
    return frame;
}

int BootloaderProgram(AdapterLink& link, FtHandle handle, const HexRegion& region, BootloaderSink& sink)
{
    if (!HasData(region))
        return Abort(sink, NoDataReason());

    // Stays false once any block was answered faulty, even if its resend passed, so such a run
    // reports failure yet still returns 0.
    bool succeeded = true;
    sink.append(T("Verbindungsaufbau"));
    const bool connected = Connect(link, handle);
    sink.append(T("Antwort"));
    if (!connected)
        return Abort(sink, T("Ungültige oder keine Antwort beim Verbindungsaufbau"));

    const unsigned count = BlockCount(region);
    sink.blocksStarting(count);
    int faultyInARow = 0;
    // The index advances only on an OK answer; a faulty one sends the same block again.
    for (unsigned i = 0; i < count;) {
        sink.blockNext(i);
        const BlockFrame frame = MakeBlockFrame(region, i);
        sink.append(Fill(T("Block %d von %d"), {i, count}));
        link.LinkWrite(handle, frame.data(), frame.size());
        // The line returns the frame; its content is not compared.
        BlockFrame echo{};
        link.LinkRead(handle, echo.data(), echo.size());
        std::uint8_t answer = 0;
        const int received = link.LinkRead(handle, &answer, 1);
        sink.append(T("Warte auf Blockprogrammierung:"));
        if (received == 1 && answer == kBlockOk) {
            sink.append(T("Block ok"));
            faultyInARow = 0;
            ++i;
        } else if (received == 1 && answer == kBlockFaulty) {
            succeeded = false;
            sink.append(T("Block fehlerhaft!"));
            if (++faultyInARow == kFaultyAnswersPerBlock)
                return Abort(sink, Fill(T("Block %d ist nach %d Versuchen noch fehlerhaft"), {i, faultyInARow}));
        } else {
            // No answer byte, or any byte other than the two known ones, ends the run.
            return Abort(sink, T("Unbekannte Blockantwort"));
        }
    }

    // The end frame hands over to the new program; nothing answers it.
    link.LinkWrite(handle, kEndFrame.data(), kEndFrame.size());
    std::array<std::uint8_t, kEndFrame.size()> echo{};
    link.LinkRead(handle, echo.data(), echo.size());

    sink.clear();
    if (succeeded) {
        sink.append(T("Programmierung erfolgreich!\nBitte neu verbinden!"));
        sink.beep(Prompts::Beep::Exclamation);
    } else {
        sink.append(T("Programmierung fehlgeschlagen!"));
        sink.beep(Prompts::Beep::Error);
    }
    sink.blocksDone(succeeded);
    return 0;
}

void ProgramHexFile(AdapterLink& link, PortId portId, const QString& path, BootloaderSink& sink)
{
    FirmwareImage image;
    if (const QString problem = ReadFirmwareFile(path, image); !problem.isEmpty()) {
        sink.append(problem);
        return;
    }
    // The run's own handle: if the open fails, the connect below finds no
    // answer and says so.
    const FtHandle handle = link.OpenAdapter(portId, kSensorBaud);
    // The result is not used here; the sink's log carries the outcome.
    BootloaderProgram(link, handle, image.application(), sink);
    // A handle of 0 means the open failed, and only an opened adapter is closed.
    if (handle != 0)
        link.CloseAdapter(handle);
}

} // namespace kuvot
