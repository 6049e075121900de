#include "BenchApp.h"

#include "Main.h"
#include "kavel/ExtendsClass/ExtendsClass.h"
#include "kavel/GestionPage/ScreenMetrics.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/ContentLoader.h"
#include "platform/ContentRoot.h"
#include "platform/Stage.h"
#include "platform/StageView.h"
#include "platform/UiServices.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsItem>

BenchApp::BenchApp(QSize ecran, bool tablette) : m_ecran(ecran), m_tablette(tablette)
{
    MonSingleton::getInstance()->reinitialiser();
    UiServices::setFrames(&m_frames);
    UiServices::setUrlOpener(&m_adresses);
    ContentRoot::setPath(QStringLiteral(":/data"));
    m_stage = std::make_unique<Stage>(ecran.width(), ecran.height());
    m_view = std::make_unique<StageView>(m_stage.get());
    m_view->viewport()->installEventFilter(this);
    m_view->show();
    // The window is exposed, and paints its empty stage, before any benchmark starts.
    for (int tour = 0; tour < 100 && m_peintures == 0; ++tour)
        QCoreApplication::processEvents();
}

BenchApp::~BenchApp()
{
    m_view->viewport()->removeEventFilter(this);
    m_view.reset();
    m_stage.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    UiServices::setFrames(nullptr);
    UiServices::setUrlOpener(nullptr);
    MonSingleton::getInstance()->reinitialiser();
}

Main *BenchApp::start()
{
    m_main = new Main(m_stage.get(),
                      ScreenMetrics::forScreen(m_ecran.width(), m_ecran.height(), m_tablette));
    // PERMISD_BENCH_TEXT_SCALE (for example 2) measures the pages opened afterwards at that
    // text size, as if the user had chosen it.
    bool ok = false;
    const qreal echelle = qEnvironmentVariable("PERMISD_BENCH_TEXT_SCALE").toDouble(&ok);
    if (ok && echelle > 0)
        MonSingleton::getInstance()->echelleTexte = echelle;
    attendreChargements();
    peindre();
    return m_main;
}

ExtendsClass *BenchApp::pageCourante() const
{
    return m_main ? m_main->pageCourante() : nullptr;
}

void BenchApp::ouvrir(ExtendsClass *page)
{
    MonSingleton::getInstance()->dispatchChangerPage.dispatch(page);
}

void BenchApp::attendreChargements()
{
    for (int tour = 0; tour < 10000 && ContentLoader::pendingLoads() > 0; ++tour)
        QCoreApplication::processEvents();
}

bool BenchApp::peindre()
{
    const int avant = m_peintures;
    // A scene change reaches the window in steps (dirty items, then the update request), each
    // on its own turn of the event loop.
    for (int tour = 0; tour < 8 && m_peintures == avant; ++tour)
        QCoreApplication::processEvents();
    return m_peintures != avant;
}

void BenchApp::retour()
{
    ExtendsClass *page = pageCourante();
    if (!page)
        return;
    m_stage->clickAt(page->mapToScene(QPointF(5, page->hauteurTitre() / 2.0)), m_tablette);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BenchApp::toucher(QGraphicsItem *item)
{
    const QRectF zone = item->boundingRect().united(item->childrenBoundingRect());
    m_stage->clickAt(item->mapToScene(zone.center()), m_tablette);
}

bool BenchApp::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint)
        ++m_peintures;
    return QObject::eventFilter(watched, event);
}
