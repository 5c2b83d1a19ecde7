#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Dates as the workout files keep them: days since 30 December 1899 as a
// double, the fraction being the time of day. Before the epoch the whole part
// counts back while the fraction still runs forward (-1.25 is 29 December
// 1899, 06:00), so that a date and its time of day read apart as they were
// written.
namespace DateSerial {

QDate epoch();
double fromDate(const QDate &date);
double fromDateTime(const QDateTime &dateTime);
QDate toDate(double serial);
QDateTime toDateTime(double serial);

// Plain decimal text for a query: no exponent, no grouping, '.' as the point.
QString toSqlText(double serial);

} // namespace DateSerial
