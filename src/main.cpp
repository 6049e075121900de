#include "Main.h"
#include "MesClass/reglages/FocusClavier.h"
#include "MesClass/reglages/RaccourcisDonnees.h"
#include "MesClass/reglages/TailleTexte.h"
#include "kavel/GestionPage/ScreenMetrics.h"
#include "platform/FirstFrameProbe.h"
#include "platform/FontWarmUp.h"
#include "platform/HeapReuse.h"
#include "platform/ImageFile.h"
#include "platform/QtFrenchTranslations.h"
#include "platform/QtSafeArea.h"
#include "platform/Stage.h"
#include "platform/StageView.h"
#include "platform/UiServices.h"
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
    // A QIcon built from a file name probes the file with every image plugin.
    QApplication::setWindowIcon(
        QIcon(QPixmap::fromImage(ImageFile::read(QStringLiteral(":/icons/permisd-64.png")))));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Préparation au permis D"));
    parser.addHelpOption();
    QCommandLineOption sizeOption(QStringLiteral("size"),
                                  QStringLiteral("Taille de l'écran simulé, par ex. 480x800."),
                                  QStringLiteral("WxH"), QStringLiteral("320x480"));
    parser.addOption(sizeOption);
    QCommandLineOption resizableOption(
        QStringLiteral("resizable"),
        QStringLiteral("La fenêtre suit sa taille, comme l'écran d'un téléphone qu'on tourne."));
    parser.addOption(resizableOption);
    parser.process(app);

    const ScreenMetrics metrics = metricsForThisDevice(parser.value(sizeOption));
    fonts.wait();
    Stage stage(metrics.largeurEcran, metrics.hauteurEcran);
    StageView view(&stage);
    const QString system = QGuiApplication::platformName();
    const bool mobile = system == QLatin1String("android") || system == QLatin1String("ios");
    view.setFollowsWindowSize(mobile || parser.isSet(resizableOption));
    auto *shell = new Main(&stage, metrics);
    RaccourcisDonnees::installer(&view, shell);
    view.installEventFilter(new DefilementClavier(&stage, &view));
    view.installEventFilter(shell->tailleTexte());
    // On the application: it follows the answer field's own events too.
    app.installEventFilter(new FocusClavier(&stage, &view));
    view.setWindowTitle(QStringLiteral("Permis D"));
    FirstFrameProbe::installIfAsked(view.viewport());
    view.show();
    // The notch and rounded corners are the shown window's.
    if (auto *safeArea = qobject_cast<QtSafeArea *>(&UiServices::safeArea()))
        safeArea->setWindow(view.windowHandle());
    return app.exec();
}
