#include "cli/Subcommands.h"

#include "core/firmware/BootloaderProgram.h"
#include "core/firmware/FirmwareFileName.h"
#include "core/firmware/FirmwareImage.h"
#include "core/device/ConnectExchange.h"
#include "core/firmware/UpdateMode.h"
#include "core/text/Fill.h"
#include "core/text/Translate.h"

namespace kuvot::cli {

namespace {

// The programming run on the console: the dialogue's lines as the trace,
// the blocks as the progress bar, the outcome and every fault as messages.
class ConsoleSink final : public BootloaderSink {
public:
    ConsoleSink(Console& console, const AdapterLink& link) : console_(console), link_(link) {}

    void append(const QString& line) override
    {
        // Cut off by an interruption, the dialogue's last words are about the
        // silence the tool made itself; the interruption's line says instead
        // what became of the sensor.
        if (link_.stopped())
            return;
        if (line == T("Programmierung erfolgreich!\nBitte neu verbinden!"))
            console_.note(line);
        else if (ended_ || line.startsWith(T("Fehler: %s").section(QLatin1Char('%'), 0, 0)))
            console_.message(line);
        else
            console_.trace(line);
    }
    // The dialogue ran to its end frame: the bar reaches its end before the
    // outcome is said.
    void clear() override
    {
        ended_ = true;
        console_.progress(T("Update"), static_cast<int>(count_), static_cast<int>(count_));
    }
    void beep(Prompts::Beep) override {}
    void blocksStarting(unsigned count) override { count_ = count; }
    void blockNext(unsigned index) override
    {
        console_.progress(T("Update"), static_cast<int>(index), static_cast<int>(count_));
    }
    void blocksDone(bool succeeded) override { succeeded_ = succeeded; }
    bool succeeded() const { return succeeded_; }

private:
    Console& console_;
    const AdapterLink& link_;
    unsigned count_ = 0;
    bool ended_ = false;
    bool succeeded_ = false;
};

} // namespace

// Checked while the sensor still runs its program: a file that cannot be
// flashed must not leave it waiting in its bootloader.
Problem CheckFlash(const Options& options)
{
    const QString path = options.arguments[0];
    if (!IsFirmwareFileName(path))
        return {BadInputFile, T("Fehler: Falsche Datei!!!") + QLatin1Char('\n') + FirmwareFileNameRule()};
    if (const QString problem = CheckFirmwareFile(path); !problem.isEmpty())
        return {BadInputFile, problem};
    return {};
}

// The window's procedure. With --recover the sensor did not identify: it
// is powered up as for a connect, so that a sensor without a program starts
// its bootloader, and is then handed the file as any other.
ExitStatus Flash(const Run& run, Station* station)
{
    // --check: the file's checks have passed before any sensor is touched.
    if (!station) {
        FirmwareImage image;
        ReadFirmwareFile(run.options.arguments[0], image);
        run.console.result(Fill(T("Die Datei ist in Ordnung: %d Blöcke zu je 64 Bytes würden übertragen."),
                                {BlockCount(image.application())}));
        return Success;
    }
    if (run.options.has("--recover"))
        EnterSetupMode(station->link(), station->handle());
    run.console.note(T("-> schalte Gerät in den Updatemodus !"));
    if (EnterUpdateMode(station->link(), station->handle(), station->buffer()) < 0)
        return station->noAnswer();
    if (station->link().stopped())
        return NoAnswer;
    station->closeAdapter();
    run.console.note(T("Updatemodus eingeschaltet!"));
    station->clock().pause(kIntoBootloaderMs);

    station->setInBootloader(true);
    ConsoleSink sink(run.console, station->link());
    ProgramHexFile(station->link(), station->portId(), run.options.arguments[0], sink);
    station->setInBootloader(!sink.succeeded());
    if (!sink.succeeded() && !station->link().stopped())
        run.console.message(Fill(T("Der Sensor wartet in seinem Bootloader auf ein Programm. Wiederherstellen mit: "
                                   "kuvot --yes flash --recover %s"),
                                 {run.options.arguments[0]}));
    return sink.succeeded() ? Success : NoAnswer;
}

} // namespace kuvot::cli
