/*
 * Fills the shared program state at start-up: the locale's decimal separator, the option values
 * and the database to load first.
 */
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
    // Options are read first because chooseLastDatabase tests their autoload value.
    m_options.read(settings);
    chooseLastDatabase(settings, otherInstanceRunning);
}

void AppState::chooseLastDatabase(const Settings &settings, bool otherInstanceRunning)
{
    m_dataFileName = m_options.autoload && !otherInstanceRunning
        ? settings.text(SettingsKey::LastDataName)
        : QString();
}

QChar AppState::decimalPoint() const
{
    // A setter may store an empty string, so the first character is taken only when there is one.
    return m_decimalSeparator.isEmpty() ? QChar(u'.') : m_decimalSeparator.at(0);
}
