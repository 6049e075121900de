#include "platform/QtFrenchTranslations.h"

#include "platform/DebugTrace.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
QTranslator *s_translator = nullptr;
}

bool QtFrenchTranslations::install(QCoreApplication &app)
{
    if (s_translator)
        return true;
    auto *translator = new QTranslator(&app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                          QStringLiteral("_"), folder)) {
        DebugTrace::write(QStringLiteral("Qt's French translation not found in ") + folder);
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    s_translator = translator;
    QObject::connect(translator, &QObject::destroyed, [] { s_translator = nullptr; });
    return true;
}

QTranslator *QtFrenchTranslations::installed()
{
    return s_translator;
}
