/*
 * Builds a report context from option values, a sport list and a database path, and refills the
 * context's table of sport kinds from a list.
 */
#include "reports/core/ReportContext.h"

#include "analysis/core/WeekStart.h"
#include "app/core/AppState.h"
#include "app/core/OptionSettings.h"
#include "sports/core/SportList.h"

#include <QFileInfo>

ReportContext ReportContext::make(
    const OptionSettings &options, const SportList &sports, const QString &databasePath)
{
    ReportContext context;
    context.setSports(sports);
    context.metric = options.metric;
    context.weekStartsMonday = WeekStarts::fromSetting(options.defaultWeek) == WeekStart::Monday;
    const QString separator = AppState::localeDecimalSeparator();
    // An empty locale separator falls back to '.', so groupSeparator then gives ','.
    context.decimalSeparator = separator.isEmpty() ? QChar(u'.') : separator.at(0);
    context.databaseName = QFileInfo(databasePath).fileName();
    return context;
}

void ReportContext::setSports(const SportList &list)
{
    sports.clear();
    // Names are trimmed because kindsOf and knows trim what they look up; QHash::insert replaces,
    // so of two sports with the same trimmed name the later one wins.
    for (const Sport &sport : list)
        sports.insert(sport.sportName().trimmed(),
            SportKinds {sport.distanceKind(), sport.pace(), sport.splitType()});
}
