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
    loadOptions(settings);
    chooseLastDatabase(settings, otherInstanceRunning);
}

void AppState::chooseLastDatabase(const Settings &settings, bool otherInstanceRunning)
{
    m_dataFileName = m_autoload && !otherInstanceRunning ? settings.text(SettingsKey::LastDataName)
                                                         : QString();
}

void AppState::loadOptions(const Settings &settings)
{
    using K = SettingsKey;
    m_autoload = settings.boolean(K::Autoload);
    m_showToolTips = settings.boolean(K::ToolTips);
    m_defaultWeek = settings.text(K::DefaultWeek);
    m_defaultGraphPeriod = settings.integer(K::DefaultGraphPeriod);
    m_graphYear = settings.boolean(K::GraphYear);
    m_scrollByAmount = settings.integer(K::ScrollByAmount);
    m_metric = settings.boolean(K::Metric);
    m_showWeight = settings.boolean(K::Weight);
    m_showHeartRate = settings.boolean(K::HeartRate);
    m_autoCalcWeek = settings.boolean(K::AutoCalcWeek);
    m_autoCalcMonth = settings.boolean(K::AutoCalcMonth);
    m_autoCalcYear = settings.boolean(K::AutoCalcYear);
    m_autoCalcAll = settings.boolean(K::AutoCalcAll);
}

QChar AppState::decimalPoint() const
{
    return m_decimalSeparator.isEmpty() ? QChar(u'.') : m_decimalSeparator.at(0);
}
