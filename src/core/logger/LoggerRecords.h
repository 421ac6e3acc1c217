#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

namespace kuvot {

// The choices of the radio groups, in the order of their items.
enum class LoggerFormat { DisplayOnly, Ascii, Csv };
enum class StoreRule { Rising, Falling, Change };

// What one sample brings for the store decision.
struct LoggerSample {
    std::uint16_t adcTemp = 0; // x: falls as the temperature rises
    bool q = false;
};

// The x a start compares the first sample with: any real reading counts as a
// move in the chosen direction.
std::uint16_t InitialLastAdcTemp(StoreRule rule);

// Whether a sample is stored: the temperature moved as the rule asks, or the
// output changed.
bool ShouldStore(StoreRule rule, LoggerSample sample, std::uint16_t lastAdcTemp, bool lastQ);

// Sampling interval of a cbTimer entry ("1Sec" is 0); a typed text that
// matches no entry (-1) gives 0 ms, for which the timer never fires.
int SamplingIntervalMs(int timerIndex);

// The bytes appended to a logger file, Windows-1252 with CR LF line ends as
// the technicians' evaluation expects them. The first record of a start is
// the header; every further one the texts of the five value labels.
std::string LoggerHeader(LoggerFormat format, int refMax, int adcTempRef);
std::string LoggerRecord(LoggerFormat format, const QStringList& values, const QString& separator);

// The line the logger's own log gets for every record after the header.
QString LoggerLogLine(int celsius, int summe, int summeTK, int adcTemp, const QString& q, int recordCount);

// Appends to the file, opened and closed for this record alone so that each
// record is on the disk when it is taken, and whole or not at all: a record
// cut short by a full disk is taken off again. False when it could not be
// written (also when the file is a folder, a device or a FIFO).
bool AppendRecord(const QString& path, const std::string& bytes);

} // namespace kuvot
