#pragma once

#include "core/link/PortId.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace kuvot::cli {

// The command line taken apart: options may stand anywhere, everything else
// is the subcommand and its arguments in order.
struct Options {
    QString subcommand;
    QStringList arguments;
    QSet<QString> flags;          // "--yes", "--json", ...
    QMap<QString, QString> values; // "--port" -> "1234", ...

    bool has(const char* flag) const { return flags.contains(QLatin1String(flag)); }
    QString value(const char* option) const { return values.value(QLatin1String(option)); }
    std::optional<PortId> port() const;
};

// Empty with `error` set when an option is unknown or lacks its value.
std::optional<Options> ParseOptions(const QStringList& arguments, QString& error);

// A whole number in [low, high] ("0x" for hexadecimal), or empty.
std::optional<int> NumberIn(const QString& text, int low, int high);

} // namespace kuvot::cli
