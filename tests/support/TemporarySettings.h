#pragma once

#include "app/core/Settings.h"

#include <QTemporaryDir>

// A settings store on a file in a fresh temporary folder, current for as long
// as the object lives; the store that was current before comes back after.
class TemporarySettings
{
public:
    TemporarySettings()
        : m_store(m_dir.filePath(QStringLiteral("Veltro.ini")))
        , m_previous(Settings::hasCurrent() ? &Settings::current() : nullptr)
    {
        Settings::setCurrent(&m_store);
    }
    ~TemporarySettings() { Settings::setCurrent(m_previous); }
    TemporarySettings(const TemporarySettings &) = delete;
    TemporarySettings &operator=(const TemporarySettings &) = delete;

    Settings &store() { return m_store; }
    QString filePath() const { return m_store.fileName(); }

private:
    QTemporaryDir m_dir;
    Settings m_store;
    Settings *m_previous;
};
