#pragma once

#include <thread>

// Fontconfig reads its configuration files and font caches the first time a
// font is looked up: several milliseconds that the main window's first label
// would otherwise wait for. Started before the application object, that
// reading runs on a thread of its own beside the connection to the display
// and the loading of the platform plugin, and is done when the window asks
// for its first font. Fontconfig keeps one configuration per process, made
// once whichever thread asks first, so Qt's own call later finds it ready.
// Built without fontconfig, it does nothing.
class FontConfigWarmUp
{
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp &) = delete;
    FontConfigWarmUp &operator=(const FontConfigWarmUp &) = delete;

    // Returns once the configuration is read.
    void wait();

private:
    std::thread m_reading;
};
