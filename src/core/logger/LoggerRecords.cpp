/*
 * Decides which logger samples are stored and formats what is written: ShouldStore compares each
 * sample with the last stored ADC temperature, seeded by InitialLastAdcTemp, while the header and
 * records are turned into Windows-1252 text ending in CR LF and appended to a file.
 */
#include "core/logger/LoggerRecords.h"

#include "core/files/RegularFile.h"
#include "core/settings/Windows1252.h"
#include "core/text/Fill.h"

namespace kuvot {

namespace {
const QString kLineEnd = QStringLiteral("\r\n");
} // namespace

std::uint16_t InitialLastAdcTemp(StoreRule rule)
{
    // Rising stores readings below the last one, so starting at 65535 stores any first reading
    // under it; the other rules start at 0.
    return rule == StoreRule::Rising ? 65535 : 0;
}

bool ShouldStore(StoreRule rule, LoggerSample sample, std::uint16_t lastAdcTemp, bool lastQ)
{
    // A change in q stores the sample whatever the rule.
    if (sample.q != lastQ)
        return true;
    switch (rule) {
    case StoreRule::Rising:
        return sample.adcTemp < lastAdcTemp;
    case StoreRule::Falling:
        return sample.adcTemp > lastAdcTemp;
    case StoreRule::Change:
        return sample.adcTemp != lastAdcTemp;
    }
    return false;
}

int SamplingIntervalMs(int timerIndex)
{
    // Index 0 gives 1000 ms, index 4 gives 5000 ms.
    return timerIndex * 1000 + 1000;
}

std::string LoggerHeader(LoggerFormat format, int refMax, int adcTempRef)
{
    QString text = Fill(QStringLiteral("RefMax:%d ADCTempRef:%d"), {refMax, adcTempRef}) + kLineEnd;
    if (format == LoggerFormat::Csv)
        text += QStringLiteral("°C;Summe;SummeTK;ADCTemp;Q") + kLineEnd;
    return ToWindows1252(text);
}

std::string LoggerRecord(LoggerFormat format, const QStringList& values, const QString& separator)
{
    QString text;
    if (format == LoggerFormat::Csv) {
        for (const QString& value : values)
            text += value + separator;
        text += kLineEnd;
    } else {
        for (const QString& value : values)
            text += value + kLineEnd;
        // The block form puts one value per line and closes the record with an End line.
        text += QStringLiteral("End") + kLineEnd;
    }
    return ToWindows1252(text);
}

QString LoggerLogLine(int celsius, int summe, int summeTK, int adcTemp, const QString& q, int recordCount)
{
    return Fill(QStringLiteral("(%d°C) / %d / %d / %d  /%s  #%d"), {celsius, summe, summeTK, adcTemp, q, recordCount});
}

bool AppendRecord(const QString& path, const std::string& bytes)
{
    // True only when AppendWhole returns an empty string.
    return AppendWhole(path, bytes).isEmpty();
}

} // namespace kuvot
