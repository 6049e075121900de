#include "UiTestHarness.h"

#include "MesClass/ecrit/AvisMiseDeCote.h"
#include "MesClass/ecrit/DocumentStocke.h"

#include "FakeTextField.h"

#include "Main.h"
#include "kavel/GestionPage/ScreenMetrics.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/Container.h"
#include "platform/ContentLoader.h"
#include "platform/ContentRoot.h"
#include "platform/UiServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QGraphicsItem>

UiTestHarness::UiTestHarness(int width, int height, bool tablette)
    : m_textFields(std::make_unique<FakeTextFieldFactory>())
{
    MonSingleton *s = MonSingleton::getInstance();
    s->reinitialiser();
    // Each test's app tells its own damaged files.
    AvisMiseDeCote::oublier();
    DocumentStocke::oublierBlocages();
    s->largeurEcran = width;
    s->hauteurEcran = height;
    s->rapportX = qMin(width / 320.0, height / 480.0);
    s->taillePolice = int(20 * s->rapportX);
    s->tablette = tablette;
    s->couleurBouton = 0xE02F35;
    s->couleurBarre = 0x006BB3;
    UiServices::setFrames(&m_frames);
    UiServices::setUrlOpener(&m_urls);
    UiServices::setTextFields(m_textFields.get());
    UiServices::setPhotoLibrary(&m_library);
    UiServices::setCamera(&m_camera);
    UiServices::setBackupFiles(&m_backupFiles);
    UiServices::setVoiceRecorder(&m_voice);
    UiServices::setSpeech(&m_speech);
    UiServices::setSoftKeyboard(&m_keyboard);
    UiServices::setSafeArea(&m_safeArea);
    ContentRoot::setPath(sourceDataDir());
    m_stage = std::make_unique<Stage>(width, height);
    m_stage->setRoot(new Container);
}

UiTestHarness::~UiTestHarness()
{
    m_stage.reset();
    QCoreApplication::processEvents();
    UiServices::setFrames(nullptr);
    UiServices::setUrlOpener(nullptr);
    UiServices::setTextFields(nullptr);
    UiServices::setPhotoLibrary(nullptr);
    UiServices::setCamera(nullptr);
    UiServices::setBackupFiles(nullptr);
    UiServices::setVoiceRecorder(nullptr);
    UiServices::setSpeech(nullptr);
    UiServices::setSoftKeyboard(nullptr);
    UiServices::setSafeArea(nullptr);
    ContentRoot::setPath(QStringLiteral(":/data"));
    MonSingleton::getInstance()->reinitialiser();
}

Main *UiTestHarness::startApp()
{
    MonSingleton *s = MonSingleton::getInstance();
    return new Main(m_stage.get(),
                    ScreenMetrics::forScreen(s->largeurEcran, s->hauteurEcran, s->tablette));
}

QString UiTestHarness::sourceDataDir()
{
    return QStringLiteral(PERMISD_SOURCE_DIR "/data");
}

void UiTestHarness::waitForLoads()
{
    for (int turn = 0; turn < 1000 && ContentLoader::pendingLoads() > 0; ++turn)
        QCoreApplication::processEvents();
}

QPointF UiTestHarness::centreOf(QGraphicsItem *item) const
{
    return item->mapToScene(item->boundingRect().united(item->childrenBoundingRect()).center());
}

void UiTestHarness::clickOn(QGraphicsItem *item, bool touch)
{
    m_stage->clickAt(centreOf(item), touch);
}

QString UiTestHarness::saveRender(const QString &name)
{
    const QString dir = qEnvironmentVariable("PERMISD_RENDER_DIR", QDir::tempPath());
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    m_stage->grab().save(path);
    return path;
}
