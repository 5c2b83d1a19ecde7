/*
 * Starts fontconfig's set-up on its own thread when built with it; wait and the destructor join
 * that thread, and only the first join does anything.
 */
#include "app/ui/FontConfigWarmUp.h"

#ifdef VELTRO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontConfigWarmUp::FontConfigWarmUp()
{
#ifdef VELTRO_HAVE_FONTCONFIG
    m_reading = std::thread([] { FcInit(); });
#endif
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    wait();
}

void FontConfigWarmUp::wait()
{
    if (m_reading.joinable())
        m_reading.join();
}
