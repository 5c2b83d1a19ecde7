#pragma once

#include <QString>

class Sport;
struct PersonalRecord;

// How the insight windows write their values.
namespace InsightText {

// A duration as minutes and seconds, with the hours in front from one hour
// on: "41:32", "1:02:05"; seconds round to the nearest whole one.
QString duration(double seconds);
// A record's value: the time of a distance or time record, the distance of
// the longest distance (with the sport's unit), the pace of the fastest.
QString recordValue(const PersonalRecord &record, const Sport &sport, bool metric);
// A weight with one decimal when it has one: "116.7", "100".
QString weight(double value);
// A date in the short form of the locale.
QString date(double serial);

} // namespace InsightText
