#include "Main.h"
#include "kavel/GestionPage/ScreenMetrics.h"
#include "platform/BuiltInImages.h"
#include "platform/FirstFrameProbe.h"
#include "platform/FontWarmUp.h"
#include "platform/HeapReuse.h"
#include "platform/ImageFile.h"
#include "platform/QtFrenchTranslations.h"
#include "platform/Stage.h"
#include "platform/StageView.h"
#include "MesClass/FocusClavier.h"
#include "MesClass/TailleTexte.h"
#include "scroll/DefilementClavier.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFontDatabase>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

namespace {
// Phones and tablets use their screen; a desktop opens a phone-shaped window.
ScreenMetrics metricsForThisDevice(const QString &sizeOption)
{
    const QString system = QGuiApplication::platformName();
    const bool mobile = system == QLatin1String("android") || system == QLatin1String("ios");
    if (mobile) {
        const QSize size = QGuiApplication::primaryScreen()->size();
        return ScreenMetrics::compute(system, size.width(), size.height());
    }
    int width = 320;
    int height = 480;
    const QStringList parts = sizeOption.split(QLatin1Char('x'));
    if (parts.size() == 2) {
        const int w = parts[0].toInt();
        const int h = parts[1].toInt();
        if (w >= 160 && h >= 240 && w <= 4000 && h <= 4000) {
            width = w;
            height = h;
        }
    }
    return ScreenMetrics::forScreen(width, height, false);
}
} // namespace

int main(int argc, char *argv[])
{
    HeapReuse::apply();
    FontWarmUp fonts;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("permisd"));
    QApplication::setOrganizationName(QStringLiteral("permisd"));
    QApplication::setApplicationDisplayName(QStringLiteral("Permis D"));
    QtFrenchTranslations::install(app);
    // Lets the desktop match the window with its launcher entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("fr.permisd.PermisD"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Préparation au permis D"));
    parser.addHelpOption();
    QCommandLineOption sizeOption(QStringLiteral("size"),
                                  QStringLiteral("Taille de l'écran simulé, par ex. 480x800."),
                                  QStringLiteral("WxH"), QStringLiteral("320x480"));
    parser.addOption(sizeOption);
    parser.process(app);

    const ScreenMetrics metrics = metricsForThisDevice(parser.value(sizeOption));
    // Work that needs no font, done while the font reading finishes: the face of the
    // title-bar buttons, which every page shows.
    BuiltInImages::get(QStringLiteral("information.png"));
    fonts.wait();
    Stage stage(metrics.largeurEcran, metrics.hauteurEcran);
    StageView view(&stage);
    Main *shell = new Main(&stage, metrics);
    view.installEventFilter(new DefilementClavier(&stage, &view));
    view.installEventFilter(shell->tailleTexte());
    view.installEventFilter(new FocusClavier(&stage, &view));
    view.setWindowTitle(QStringLiteral("Permis D"));
    FirstFrameProbe::installIfAsked(view.viewport());
    // The icon is for the desktop's task bar and window list, not for the first frame: decoded
    // once the window has shown, it is off the start-up's path. A QIcon built from a file name
    // would probe the file with every image plugin.
    QObject::connect(
        &view, &StageView::firstFramePainted, &app,
        [] {
            QApplication::setWindowIcon(QIcon(
                QPixmap::fromImage(ImageFile::read(QStringLiteral(":/icons/permisd-64.png")))));
        },
        Qt::QueuedConnection);
    view.show();
    return app.exec();
}
