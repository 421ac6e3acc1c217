/*
 * Reads the sensor's measurement block and sends a parameter image, both through the station's
 * link, handle and shared buffer. ReadBlock pauses, runs a read-all into the buffer and decodes
 * it, and ReadImage keeps only its parameter cells. SendImage drives the send-all exchange with
 * hooks that report on the console. It then compares the buffer, which the read-back filled, with
 * the image that was sent.
 */
#include "cli/ImageTransfer.h"

#include "core/device/ConnectExchange.h"
#include "core/device/ReadAllExchange.h"
#include "core/device/SendAllExchange.h"
#include "core/text/Translate.h"

#include <algorithm>

namespace kuvot::cli {

std::optional<MeasurementBlock> ReadBlock(Station& station)
{
    station.clock().pause(kBetweenConnectStepsMs);
    if (!ReadAllExchange(station.link(), station.handle(), station.buffer()))
        return std::nullopt;
    return DecodeMeasurementBlock(station.buffer().data());
}

std::optional<DeviceImage> ReadImage(Station& station)
{
    const std::optional<MeasurementBlock> block = ReadBlock(station);
    if (!block)
        return std::nullopt;
    return block->parameters;
}

ExitStatus SendImage(Station& station, const DeviceImage& image)
{
    // After an interruption no write would go out: nothing to report on.
    if (station.link().stopped())
        return NoAnswer;
    Console& console = station.console();
    SendAllHooks hooks;
    hooks.passStart = [&] { console.note(T("Übertrage die Einstellungen...")); };
    // The cell index is zero-based, so cell 0 shows as 1 of kDeviceImageSize and the last cell
    // fills the bar.
    hooks.cellSent = [&](int cell) { console.progress(T("Übertrage"), cell + 1, static_cast<int>(kDeviceImageSize)); };
    hooks.afterWrites = [&] { console.note(T("Prüfe die Übertragung...")); };
    hooks.readBack = [&] { return ReadAllExchange(station.link(), station.handle(), station.buffer()); };
    // The handle goes in as a callable, so each use inside the exchange asks the station again
    // rather than keeping a value taken here.
    const SendAllOutcome outcome =
        SendAllExchange(station.link(), [&station] { return station.handle(); }, image, station.buffer(), hooks);
    if (station.link().stopped())
        return NoAnswer;
    if (!outcome.done) {
        console.message(T("Fehler beim Auslesen der Einstellungen!"));
        return NoAnswer;
    }
    // After the send-all the buffer holds the cells read back; the comparison covers as many bytes
    // from the buffer's start as the image has.
    if (!std::equal(image.bytes.begin(), image.bytes.end(), station.buffer().begin())) {
        console.message(T("Fehler beim Übertragen der Einstellungen!"));
        return VerificationFailed;
    }
    return Success;
}

} // namespace kuvot::cli
