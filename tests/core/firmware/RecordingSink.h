#pragma once

#include "core/firmware/BootloaderProgram.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace kuvot::test {

// Records what a programming run shows: the log as it stands and every line
// ever written, the beeps, and the progress steps as words.
class RecordingSink final : public BootloaderSink {
public:
    void append(const QString& line) override
    {
        const QStringList lines = line.split(QLatin1Char('\n'));
        log << lines;
        history << lines;
    }
    void clear() override { log.clear(); }
    void beep(Prompts::Beep kind) override { beeps.push_back(kind); }
    void blocksStarting(unsigned count) override { progress << QStringLiteral("start %1").arg(count); }
    void blockNext(unsigned index) override
    {
        progress << QStringLiteral("block %1").arg(index);
        if (onBlock)
            onBlock(index);
    }
    void blocksDone(bool succeeded) override { progress << (succeeded ? "done ok" : "done failed"); }

    QStringList log;
    QStringList history;
    QStringList progress;
    std::vector<Prompts::Beep> beeps;
    // Runs before each block goes: the way a test breaks a run off midway.
    std::function<void(unsigned)> onBlock;
};

} // namespace kuvot::test
