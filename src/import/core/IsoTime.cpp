/*
 * Parses xs:dateTime text with one regular expression, checks that the date and clock are real,
 * and shifts a zoned time to UTC while keeping any explicit offset.
 */
#include "import/core/IsoTime.h"

#include "import/core/ImportError.h"

#include <QRegularExpression>
#include <QTimeZone>

std::optional<IsoTime> IsoTime::parse(QStringView text)
{
    // Date, time with optional fraction of any length, optional zone.
    static const QRegularExpression form(QStringLiteral(
        R"(^\s*(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:[.,](\d+))?(Z|[+-]\d{2}:?\d{2})?\s*$)"));
    const QRegularExpressionMatch m = form.match(text.toString());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const int second = m.captured(6).toInt();
    // A leap second is kept as the last moment of its minute.
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), std::min(second, 59),
        m.captured(7).isEmpty() ? 0 : int(m.captured(7).left(3).leftJustified(3, u'0').toInt()));
    // Dates that the pattern accepts but the calendar does not, such as 2023-02-30, give nullopt
    // instead of an invalid time.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    IsoTime result;
    const QString zone = m.captured(8);
    int offset = 0;
    if (!zone.isEmpty() && zone != QLatin1String("Z")) {
        const QString digits = zone.mid(1).remove(QLatin1Char(':'));
        const int hours = digits.left(2).toInt(), minutes = digits.mid(2).toInt();
        if (hours > 18 || minutes > 59)
            return std::nullopt;
        // For example, +05:30 gives 19,800 s. Subtracting the offset from the clock gives UTC, so
        // 08:30+02:00 becomes 06:30Z. "Z" and no zone both leave the offset at 0.
        offset = (zone.front() == QLatin1Char('-') ? -1 : 1) * (hours * 3600 + minutes * 60);
        result.utcOffsetSeconds = offset;
    }
    result.utc = QDateTime(date, time, QTimeZone::utc()).addSecs(-offset);
    return result;
}

IsoTime IsoTime::required(QStringView text)
{
    if (std::optional<IsoTime> time = parse(text))
        return *time;
    // Only the first 40 characters go into the message, so a long bad value cannot swell it.
    throw ImportError(TextId::XmlBadTime, {text.left(40).toString()});
}
