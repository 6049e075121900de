#include "platform/FontWarmUp.h"

#include "platform/AppFontConfiguration.h"
#include "platform/TextBox.h"

#include <fstream>
#include <iterator>
#include <string>

#include <QtGlobal>

#ifdef PERMISD_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#ifdef PERMISD_HAVE_FONTCONFIG
namespace {
// Whoever sets fontconfig's own variables has chosen a configuration: it is read untouched.
bool configurationChosenByUser()
{
    return qEnvironmentVariableIsSet("FONTCONFIG_FILE") ||
           qEnvironmentVariableIsSet("FONTCONFIG_PATH") ||
           qEnvironmentVariableIsSet("FONTCONFIG_SYSROOT");
}

// Whether the fonts hold one of the families the app's texts ask for. Without one, the texts
// need fontconfig's substitution rules to find the system's sans-serif face: a system of
// DejaVu fonts only would otherwise draw them in whichever face matched first (a serif one).
bool offersAnAppFamily(const FcFontSet *polices)
{
    const QStringList familles = TextBox::appFamilies();
    for (int i = 0; i < polices->nfont; ++i) {
        FcChar8 *famille = nullptr;
        for (int n = 0;
             FcPatternGetString(polices->fonts[i], FC_FAMILY, n, &famille) == FcResultMatch; ++n)
            if (familles.contains(QString::fromUtf8(reinterpret_cast<const char *>(famille)),
                                  Qt::CaseInsensitive))
                return true;
    }
    return false;
}

// The system's configuration less its family-substitution rules (AppFontConfiguration).
// Returns false, making nothing current, if it cannot be built, finds no font or none of the
// app's families.
bool loadAppConfiguration(const char *systemFile)
{
    const QString fichierSysteme = QString::fromUtf8(systemFile);
    // Read with the standard library: a QFile, a QObject, made on this thread before the
    // application object would make it Qt's main thread.
    std::ifstream systeme(fichierSysteme.toStdString(), std::ios::binary);
    if (!systeme)
        return false;
    const std::string contenu{std::istreambuf_iterator<char>(systeme),
                              std::istreambuf_iterator<char>()};
    const QByteArray texte =
        AppFontConfiguration::derive(QByteArray::fromStdString(contenu), fichierSysteme);
    if (texte.isEmpty())
        return false;
    FcConfig *config = FcConfigCreate();
    if (!config)
        return false;
    bool chargee = false;
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(texte.constData()),
                                       FcTrue) &&
        FcConfigBuildFonts(config)) {
        const FcFontSet *polices = FcConfigGetFonts(config, FcSetSystem);
        chargee = polices && polices->nfont > 0 && offersAnAppFamily(polices) &&
                  FcConfigSetCurrent(config);
    }
    FcConfigDestroy(config);
    return chargee;
}

// The configuration FcInit() would read (the system's fonts.conf and all it includes, or the
// file fontconfig's variables name when `systemFile` is null), without FcInit()'s extra parse
// of every file of the template folder, done only to gather the rule descriptions
// fontconfig's own tools list.
void loadSystemConfiguration(const char *systemFile)
{
    if (FcConfig *config = FcConfigCreate()) {
        if (FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8 *>(systemFile), FcTrue) &&
            FcConfigBuildFonts(config))
            FcConfigSetCurrent(config);
        FcConfigDestroy(config);
    }
}

} // namespace
#endif

void FontWarmUp::readConfiguration(const char *systemFile)
{
#ifndef PERMISD_HAVE_FONTCONFIG
    Q_UNUSED(systemFile);
#else
    if (configurationChosenByUser())
        loadSystemConfiguration(nullptr);
    else if (!loadAppConfiguration(systemFile))
        loadSystemConfiguration(systemFile);
    // Returns at once when a configuration above is current; otherwise reads it as usual.
    FcInit();
#endif
}

FontWarmUp::FontWarmUp()
{
#ifdef PERMISD_HAVE_FONTCONFIG
    // Qt's font database calls FcInit() itself; once this has run, that call finds the
    // configuration loaded and returns at once.
    m_thread = std::thread([this] {
        readConfiguration();
        m_read = true;
        m_read.notify_one();
    });
#endif
}

FontWarmUp::~FontWarmUp()
{
    if (m_thread.joinable())
        m_thread.join();
}

void FontWarmUp::wait()
{
    if (m_thread.joinable())
        m_read.wait(false);
}
