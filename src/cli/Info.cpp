/*
 * Prints the sensor's firmware version, the manager version it needs and its hardware ID, from a
 * version exchange and the identity the station holds. The answer lands in the station's buffer:
 * byte 0 is read as the firmware and byte 3 as the required manager version. A short answer and a
 * bad checksum each end the run through the station's own failure handling.
 */
#include "cli/JsonOutput.h"
#include "cli/Subcommands.h"

#include "core/device/ConnectExchange.h"
#include "core/device/IdentityTexts.h"
#include "core/text/Fill.h"
#include "core/text/Translate.h"

namespace kuvot::cli {

ExitStatus Info(const Run& run, Station* station)
{
    const Identity& identity = station->identity();
    station->clock().pause(kBetweenConnectStepsMs);
    std::uint8_t* const answer = station->buffer().data();
    const ExchangeResult result = VersionExchange(station->link(), station->handle(), answer);
    if (result.status == AnswerStatus::Short)
        return station->noAnswer();
    if (result.status == AnswerStatus::BadChecksum)
        return station->transmissionFault();

    // With --json the version-check lines go to the console as notes, so standard output carries
    // only the JSON object.
    if (run.options.has("--json")) {
        QJsonObject document = JsonDocument("info", station->portId());
        document.insert("identity", IdentityJson(answer[0], identity.hardwareId, answer[3]));
        document.insert("compatible", ManagerVersionFits(answer[3]));
        document.insert("versionCheck", VersionCheckJson(answer[0], answer[3]));
        // The window's lines are for the person, in their language.
        for (const QString& line : VersionCheckLines(answer[0], answer[3]))
            run.console.note(line);
        PrintJson(run.console, document);
        return Success;
    }
    run.console.result(T("Firmware: ") + FirmwareVersionText(answer[0]));
    run.console.result(T("Benötigte Manager-Version: ") + RequiredVersionText(answer[3]));
    run.console.result(T("Hardware-ID: ") + HardwareIdText(identity.hardwareId));
    for (const QString& line : VersionCheckLines(answer[0], answer[3]))
        run.console.result(line);
    return Success;
}

} // namespace kuvot::cli
