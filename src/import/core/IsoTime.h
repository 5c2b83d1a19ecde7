#pragma once

#include <QDateTime>
#include <QStringView>
#include <optional>

// A time as XML files write it (xs:dateTime): "2024-05-01T06:30:00Z",
// "2024-05-01T08:30:00.25+02:00". A time without a zone is taken as UTC, as
// GPX requires of all its times.
struct IsoTime
{
    QDateTime utc;
    // The offset the text gave explicitly ("+02:00"); none for "Z" or no zone.
    std::optional<int> utcOffsetSeconds;

    // std::nullopt when the text is not such a time.
    static std::optional<IsoTime> parse(QStringView text);
    // The same, throwing ImportError when the text is not a time.
    static IsoTime required(QStringView text);
};
