#pragma once

#include <QDate>
#include <QString>

// The first day of the week that totals and graphs count weeks from. The
// DefaultWeek option names it: exactly "Monday" means Monday, any other text
// Sunday.
enum class WeekStart { Sunday, Monday };

namespace WeekStarts {

WeekStart fromSetting(const QString &defaultWeek);

// The first day of the week that holds day.
QDate firstDayOfWeek(const QDate &day, WeekStart start);

} // namespace WeekStarts
