#include "app/core/Platform.h"

#include <QtGlobal>

namespace {
Platform *g_platform = nullptr;
}

Platform::~Platform()
{
    if (g_platform == this)
        g_platform = nullptr;
}

std::optional<PrintSetup> Platform::choosePrinter(QWidget *, const PrintSetup &)
{
    return std::nullopt;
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
