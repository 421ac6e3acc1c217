// A full firmware update of 232 blocks through the main window, against the
// simulated sensor in real time: how close it comes to the time its bytes
// need on the line plus the sensor's programming time, and how little
// processor time the minute-long run costs.
#include "BenchWindow.h"
#include "ProcessTimes.h"
#include "SilentPrompts.h"

#include "core/sim/SensorTiming.h"
#include "core/sim/SimulatorSetup.h"
#include "ui_MainWindow.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>

using namespace kuvot;

namespace {

constexpr unsigned kApplicationBytes = 0x3A00; // 232 blocks of 64 bytes
constexpr double kByteSeconds = 10.0 / 2400.0;
// Pauses the update makes on purpose: each close lets the adapter settle
// 150 ms (the shared link before the run, the run's own after it), and the
// sensor gets 333 ms to jump into its bootloader.
constexpr double kProcedurePauseSeconds = 0.150 + 0.150 + 0.333;

double Seconds(Clock::Time t)
{
    return std::chrono::duration<double>(t).count();
}

// Seeded data over the whole application region, 16 bytes a record.
void WriteFirmware(const QString& path)
{
    std::mt19937 random(232);
    std::ofstream out(path.toStdString());
    char line[64];
    for (unsigned address = 0; address < kApplicationBytes; address += 16) {
        unsigned sum = 16 + (address >> 8) + (address & 0xFF);
        std::snprintf(line, sizeof line, ":10%04X00", address);
        out << line;
        for (int k = 0; k < 16; ++k) {
            const unsigned byte = random() & 0xFF;
            sum += byte;
            std::snprintf(line, sizeof line, "%02X", byte);
            out << line;
        }
        std::snprintf(line, sizeof line, "%02X\r\n", (0x100 - (sum & 0xFF)) & 0xFF);
        out << line;
    }
    out << ":00000001FF\r\n";
}

// Nobody at the desk but for the firmware file, and the update is wanted.
class FilePrompts final : public bench::SilentPrompts {
public:
    explicit FilePrompts(QString path) : path_(std::move(path)) {}
    bool askYesNo(const QString&) override { return true; }
    QString openFileName(const QString&, const QString&) override { return path_; }

private:
    QString path_;
};

} // namespace

int main(int argc, char** argv)
{
    bench::DrawOffscreenUnlessTold();
    QApplication app(argc, argv);

    QTemporaryDir dir;
    const QString firmware = dir.filePath(QStringLiteral("KUVOT_bench.hex"));
    WriteFirmware(firmware);

    RealClock clock;
    const std::unique_ptr<sim::SimDriver> driver = sim::MakeSimulatorDriver(clock);
    FilePrompts prompts(firmware);
    QSettings settings(dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat);
    MainWindow window({*driver, clock, prompts, settings});
    window.show();

    bench::Click(window, [&] { window.bbConnectClick(); });
    if (!window.state().ReadDone) {
        std::puts("the connect did not read the simulated sensor");
        return 1;
    }

    sim::SimLine& line = driver->adapter(0).line();
    line.clearLog();
    const double wall0 = bench::WallSeconds();
    const double cpu0 = bench::CpuSeconds();
    bench::Click(window, [&] { window.bbUpdateClick(); });
    const double wall = bench::WallSeconds() - wall0;
    const double cpu = bench::CpuSeconds() - cpu0;

    const QString result = window.form().Memo1->toPlainText();
    if (!result.startsWith(QStringLiteral("Programmierung erfolgreich!"))) {
        std::printf("the update failed: %s\n", qPrintable(result));
        return 1;
    }

    // Every byte on the single wire, whoever sent it, and the sensor's work.
    const std::size_t wireBytes = line.log().size();
    const unsigned blocks = kApplicationBytes / 64;
    const double lineSeconds = static_cast<double>(wireBytes) * kByteSeconds;
    const double programSeconds = blocks * Seconds(sim::kBlockProgramTime) + 2 * Seconds(sim::kAnswerDelay);
    const double expected = lineSeconds + programSeconds + kProcedurePauseSeconds;
    std::printf("update of %u blocks: %.2f s wall; %zu bytes on the line %.2f s + programming %.2f s "
                "+ the procedure's pauses %.3f s = %.2f s\n",
                blocks, wall, wireBytes, lineSeconds, programSeconds, kProcedurePauseSeconds, expected);

    // The dialogue alone, from the connect byte to the end frame, as the wire saw it.
    const auto& log = line.log();
    const auto connect = std::find_if(log.begin(), log.end(), [](const sim::WireByte& b) { return b.value == 0xB5; });
    if (connect != log.end()) {
        const double dialogue = Seconds(log.back().end - connect->start);
        const double dialogueBytes = static_cast<double>(log.end() - connect) * kByteSeconds;
        std::printf("the dialogue on the wire: %.2f s for %.2f s of bytes and %.2f s of programming: ratio %.4f\n",
                    dialogue, dialogueBytes, blocks * Seconds(sim::kBlockProgramTime),
                    dialogue / (dialogueBytes + blocks * Seconds(sim::kBlockProgramTime) + Seconds(sim::kAnswerDelay)));
    }
    std::printf("update wall time / (line time + programming time + pauses): %.4f (goal <= 1.01)\n",
                wall / expected);
    std::printf("CPU time / wall time during the update: %.4f (%.2f s of %.1f s; goal <= 0.02)\n", cpu / wall, cpu,
                wall);
    return 0;
}
