#include "app/core/AppState.h"

#include "app/core/NumberFormat.h"
#include "app/core/Settings.h"

#include <QLocale>

QString AppState::localeDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return NumberFormat::format(0.1, QStringLiteral("."), point.isEmpty() ? u'.' : point.at(0));
}

void AppState::loadSettings(const Settings &settings, bool otherInstanceRunning)
{
    using K = SettingsKey;
    Autoload = settings.boolean(K::Autoload);
    DataFileName = Autoload && !otherInstanceRunning ? settings.text(K::LastDataName) : QString();
    ShowToolTips = settings.boolean(K::ToolTips);
    DefaultWeek = settings.text(K::DefaultWeek);
    DefaultGraphPeriod = settings.integer(K::DefaultGraphPeriod);
    GraphYear = settings.boolean(K::GraphYear);
    ScrollByAmount = settings.integer(K::ScrollByAmount);
    Metric = settings.boolean(K::Metric);
    ShowWeight = settings.boolean(K::Weight);
    ShowHeartRate = settings.boolean(K::HeartRate);
    AutoCalcWeek = settings.boolean(K::AutoCalcWeek);
    AutoCalcMonth = settings.boolean(K::AutoCalcMonth);
    AutoCalcYear = settings.boolean(K::AutoCalcYear);
    AutoCalcAll = settings.boolean(K::AutoCalcAll);
}

QChar AppState::decimalPoint() const
{
    return DecimalSeparator.isEmpty() ? QChar(u'.') : DecimalSeparator.at(0);
}
