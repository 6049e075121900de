#include "platform/FontWarmUp.h"

#ifdef PERMISD_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#ifdef PERMISD_HAVE_FONTCONFIG
namespace {
// The configuration FcInit() would read (the system's fonts.conf and all it includes), without
// FcInit()'s extra parse of every file of the template folder, done only to gather the rule
// descriptions fontconfig's own tools list: a third of the reading time.
void loadConfiguration()
{
    if (FcConfig *config = FcConfigCreate()) {
        if (FcConfigParseAndLoad(config, nullptr, FcTrue) && FcConfigBuildFonts(config))
            FcConfigSetCurrent(config);
        FcConfigDestroy(config);
    }
    // Returns at once when the configuration above is current; otherwise reads it as usual.
    FcInit();
}
} // namespace
#endif

FontWarmUp::FontWarmUp()
{
#ifdef PERMISD_HAVE_FONTCONFIG
    // Qt's font database calls FcInit() itself; once this has run, that call finds the
    // configuration loaded and returns at once.
    m_thread = std::thread(loadConfiguration);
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
