/*
 * Gives the desktop interface's optional operations a base answer of cancel, failure or nothing.
 * It also keeps the installed implementation in a global pointer that instance() reads,
 * setInstance() replaces and the destructor clears if it is still installed.
 */
#include "app/core/Platform.h"

#include <QMimeData>

#include <QtGlobal>

namespace {
Platform *g_platform = nullptr;
}

Platform::~Platform()
{
    if (g_platform == this)
        g_platform = nullptr;
}

std::optional<QString> Platform::inputBox(QWidget *, const QString &, const QString &)
{
    return std::nullopt;
}

std::optional<PrintSetup> Platform::choosePrinter(QWidget *, const PrintSetup &)
{
    return std::nullopt;
}

void Platform::runModal(QObject &, const std::function<void()> &run)
{
    run();
}

LockKeys Platform::lockKeys() const
{
    return {};
}

void Platform::beep()
{
}

bool Platform::print(QWidget *, const PrintSetup &, PrintDocument &)
{
    return false;
}

bool Platform::printPreview(QWidget *, PrintDocument &)
{
    return false;
}

std::optional<QString> Platform::chooseFolder(QWidget *, const QString &, const QString &)
{
    return std::nullopt;
}

bool Platform::setClipboardData(QMimeData *data)
{
    // The data is taken over even though no clipboard keeps it, so it is freed here rather than
    // leaked.
    delete data;
    return false;
}

Platform &Platform::instance()
{
    Q_ASSERT_X(g_platform, "Platform::instance", "no platform installed");
    return *g_platform;
}

void Platform::setInstance(Platform *platform)
{
    g_platform = platform;
}

bool Platform::hasInstance()
{
    return g_platform != nullptr;
}
