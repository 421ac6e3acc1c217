/*
 * Expands printf-style placeholders one at a time. Fill copies plain text, turns %% into %, and
 * gathers flags, width and precision into a head. FormatOne completes that head with a full-width
 * length modifier matched to the conversion and hands it to QString::asprintf.
 */
#include "core/text/Fill.h"

namespace kuvot {

namespace {

bool IsConversion(QChar c)
{
    return QStringLiteral("diuxXsf").contains(c);
}

QString FormatOne(const QString& head, QChar conversion, const QVariant& value)
{
    // `head` is "%", flags, width and precision only: no length modifier.
    const QByteArray format = head.toLatin1();
    switch (conversion.unicode()) {
    case 'd':
    case 'i':
        // Values are widened to long long or double, so %lu and %hu print like %u. For example,
        // head %5.1 with 3.14159 and conversion f gives "  3.1".
        return QString::asprintf((format + "lld").constData(), value.toLongLong());
    case 'u':
    case 'x':
    case 'X':
        return QString::asprintf((format + "ll" + char(conversion.unicode())).constData(), value.toULongLong());
    case 'f':
        return QString::asprintf((format + 'f').constData(), value.toDouble());
    default:
        // %s ignores the head: flags, width and precision have no effect on strings.
        return value.toString();
    }
}

} // namespace

QString Fill(const QString& pattern, const QVariantList& values)
{
    QString out;
    int next = 0;
    for (int i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != QLatin1Char('%')) {
            out += pattern[i];
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        int j = i + 1;
        QString head = QStringLiteral("%");
        while (j < pattern.size() && QStringLiteral("-+ 0#123456789.").contains(pattern[j]))
            head += pattern[j++];
        while (j < pattern.size() && (pattern[j] == QLatin1Char('l') || pattern[j] == QLatin1Char('h')))
            ++j; // values arrive at full width
        // Only the '%' is emitted when the conversion is unknown, the pattern ends after the head,
        // or no value is left. The following characters are then copied as plain text, so %c stays
        // %c.
        if (j >= pattern.size() || !IsConversion(pattern[j]) || next >= values.size()) {
            out += pattern[i];
            continue;
        }
        out += FormatOne(head, pattern[j], values[next++]);
        i = j;
    }
    return out;
}

} // namespace kuvot
