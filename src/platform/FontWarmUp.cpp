#include "platform/FontWarmUp.h"

#ifdef PERMISD_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

FontWarmUp::FontWarmUp()
{
#ifdef PERMISD_HAVE_FONTCONFIG
    // Qt's font database calls FcInit() itself; once this one has run, that call finds the
    // configuration loaded and returns at once.
    m_thread = std::thread([] { FcInit(); });
#endif
}

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
