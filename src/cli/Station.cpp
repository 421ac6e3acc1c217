/*
 * Holds one adapter handle and the connect state of the sensor behind it for the length of a
 * subcommand. open finds and opens the adapter with retries, and connect switches the sensor into
 * setup mode and records its identity. finish puts a connected sensor back into operating mode and
 * closes the adapter, and the destructor calls it as well. The flags connected_, wasConnected_ and
 * inBootloader_ carry what happened into interruptionLine, while noAnswer and transmissionFault
 * stay silent after an interruption.
 */
#include "cli/Station.h"

#include "cli/Interruption.h"
#include "cli/OpenRetry.h"
#include "core/device/ConnectExchange.h"
#include "core/text/DashLine.h"
#include "core/text/Fill.h"
#include "core/text/Translate.h"

namespace kuvot::cli {

Station::Station(FtdiDriver& driver, Clock& clock, Console& console) : link_(driver, clock), console_(console)
{
    // The link consults Interrupted as its stop request, so a signal stops further exchanges
    // through this station.
    link_.setStopRequest(&Interrupted);
}

Station::~Station()
{
    finish();
}

void Station::finish()
{
    // A handle of 0 means no adapter is open, so finish after closeAdapter, or a second finish,
    // does nothing.
    if (handle_ == 0)
        return;
    // The mode command needs the open handle, so it has to go out before the close.
    if (connected_)
        EnterOperatingMode(link_, handle_);
    // Kept after connected_ is cleared, so interruptionLine can still tell a run that reached the
    // sensor from one that did not.
    wasConnected_ = connected_;
    link_.CloseAdapter(handle_);
    handle_ = 0;
    connected_ = false;
}

QString Station::interruptionLine() const
{
    const QString signal = SignalName();
    // The bootloader state is checked first, so it wins even when the sensor was also connected.
    if (inBootloader_)
        return Fill(T("Abgebrochen (%s): die Übertragung der Firmware ist unvollständig, der Sensor wartet in "
                      "seinem Bootloader auf ein Programm. Wiederherstellen mit: kuvot --yes flash --recover "
                      "DATEI.hex"),
                    {signal});
    if (wasConnected_)
        return Fill(T("Abgebrochen (%s): der laufende Austausch wurde beendet, der Befehl nicht zu Ende geführt; "
                      "der Sensor ist wieder im Betriebsmodus, der Adapter geschlossen."),
                    {signal});
    return Fill(T("Abgebrochen (%s): der Sensor wurde nicht angesprochen."), {signal});
}

void Station::closeAdapter()
{
    // Unlike finish, this sends no mode command and also clears wasConnected_; a later
    // interruption therefore reports either the bootloader state or that the sensor was not
    // addressed.
    link_.CloseAdapter(handle_);
    handle_ = 0;
    connected_ = false;
    wasConnected_ = false;
}

ExitStatus Station::open(std::optional<PortId> port)
{
    const OpenOutcome outcome = OpenAdapterRetrying(link_, port);
    if (outcome.handle != 0) {
        handle_ = outcome.handle;
        portId_ = outcome.portId;
        return Success;
    }
    // Several adapters without --port is a usage error rather than a missing adapter, and the
    // count is shown so the user can pick one.
    if (!port && outcome.found > 1) {
        console_.message(Fill(T("%d Adapter gefunden: einen mit --port wählen (kuvot list)."), {outcome.found}));
        return UsageError;
    }
    if (port)
        console_.message(Fill(T("Adapter %lu nicht gefunden oder belegt."), {*port}));
    else
        console_.message(T("Kein Adapter gefunden."));
    // The driver's reason goes through T as well, so it is translated when the catalog knows the
    // sentence.
    if (!outcome.problem.empty())
        console_.message(T(QString::fromStdString(outcome.problem)));
    return NoAdapter;
}

ExitStatus Station::connect()
{
    // connected_ is set right after the setup-mode command and before the answer is checked, so
    // even a failed identify makes finish send the sensor back to operating mode.
    EnterSetupMode(link_, handle_);
    connected_ = true;
    std::array<std::uint8_t, AnswerLength::Identity> answer{};
    const ExchangeResult result = IdentifyExchange(link_, handle_, answer.data());
    if (link_.stopped())
        return NoAnswer;
    // The "(1)" message means a short answer; "(2)" below means an answer of full length that ok()
    // rejects.
    if (result.received != AnswerLength::Identity) {
        console_.message(T("NICHT verbunden(1) !"));
        return NoAnswer;
    }
    // Every byte of the answer except the last is traced.
    for (int i = 0; i < AnswerLength::Identity - 1; ++i)
        console_.trace(Fill(QStringLiteral("#%d -> 0x%02X (%d)"), {i, answer[i], answer[i]}));
    if (!result.ok()) {
        console_.message(T("NICHT verbunden(2) !"));
        return NoAnswer;
    }
    // Firmware comes from byte 0, the hardware ID from bytes 1 and 2 with the high byte first, and
    // the required manager version from byte 3; for example, bytes 0x12 0x34 give ID 0x1234, which
    // is 4660.
    identity_ = {answer[0], HighFirst(&answer[1]), answer[3]};
    console_.note(Fill(T("Mit Gerät verbunden. ID: %d"), {identity_.hardwareId}));
    return Success;
}

ExitStatus Station::noAnswer()
{
    // After an interruption nothing is printed here, and the status stays NoAnswer.
    if (link_.stopped())
        return NoAnswer;
    console_.message(DashLine());
    console_.message(T("Keine oder falsche Antwort vom Gerät !!!"));
    return NoAnswer;
}

ExitStatus Station::transmissionFault()
{
    if (link_.stopped())
        return NoAnswer;
    console_.message(DashLine());
    console_.message(T("FEHLER IN DER DATENÜBERTRAGUNG !!!"));
    return NoAnswer;
}

} // namespace kuvot::cli
