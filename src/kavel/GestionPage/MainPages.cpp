#include "kavel/GestionPage/MainPages.h"

#include "kavel/ExtendsClass/ExtendsClass.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/BoiteMessage.h"
#include "kavel/texte/QuestionAnnulable.h"
#include "platform/Stage.h"

#include <QGraphicsScene>
#include <QPixmapCache>

MainPages::MainPages(Stage *stage, const ScreenMetrics &metrics)
    : singleton(MonSingleton::getInstance()), m_stage(stage)
{
    singleton->largeurEcran = metrics.largeurEcran;
    singleton->hauteurEcran = metrics.hauteurEcran;
    singleton->rapportX = metrics.rapportX;
    singleton->taillePolice = metrics.taillePolice;
    singleton->tablette = metrics.tablette;
    largeurEcran = metrics.largeurEcran;
    hauteurEcran = metrics.hauteurEcran;
    // Texts keep their pictures in the pixmap cache, so a scroll only copies them. Qt's default
    // room holds a few design screens but not one full 1080p screen of text: give it four
    // screens, or each frame of a glide would draw its texts again from their outlines.
    const int ecranKo = metrics.largeurEcran * metrics.hauteurEcran * 4 / 1024;
    QPixmapCache::setCacheLimit(qMax(QPixmapCache::cacheLimit(), 4 * ecranKo));
    stage->setRoot(this);

    singleton->dispatchChangerPage.add(this, [this](ExtendsClass *page) { chargerPage(page); });
    singleton->dispatchBtRetourPage.add(this, [this] { retourPage(); });
    // Escape and the mouse's back button close a message shown on the page and answer a
    // question with its "Non"; otherwise they ask to leave the page as its back zone does.
    connect(stage, &Stage::backRequested, this, [this] {
        if (BoiteMessage *message = BoiteMessage::ouverteSur(pageCourante())) {
            message->fermer();
            return;
        }
        if (QuestionAnnulable *question = QuestionAnnulable::ouverteSur(pageCourante())) {
            question->annuler();
            return;
        }
        if (tabPages.size() > 1 && pageCourante())
            pageCourante()->demanderRetour();
    });
}

MainPages::~MainPages()
{
    singleton->dispatchChangerPage.removeAll(this);
    singleton->dispatchBtRetourPage.removeAll(this);
}

void MainPages::chargerPage(ExtendsClass *maPage, qreal zoom)
{
    if (!maPage)
        return;
    if (ExtendsClass *top = pageCourante())
        top->setVisible(false);
    tabPages.append(maPage);
    // A double tap on what opened the page: its second tap is not for the new page.
    m_stage->endTap();
    maPage->setScaleXY(zoom, zoom);
    addChild(maPage);
    maPage->setVisible(true);
}

void MainPages::retourPage()
{
    if (tabPages.size() < 2)
        return;
    QPointer<ExtendsClass> page = tabPages.takeLast();
    if (page) {
        // The page is usually still on the call stack (its back zone called us): take it off
        // the screen now and destroy it once the event loop is back.
        removeChild(page);
        page->deleteLater();
    }
    if (ExtendsClass *top = pageCourante())
        top->setVisible(true);
}

void MainPages::reconstruirePages()
{
    for (int i = 0; i < tabPages.size(); ++i) {
        ExtendsClass *ancienne = tabPages.at(i);
        ExtendsClass *nouvelle = ancienne ? ancienne->recreer() : nullptr;
        if (!nouvelle)
            continue;
        const bool montree = ancienne->isVisible();
        // The old page may be on the call stack (its button asked for the change).
        removeChild(ancienne);
        ancienne->deleteLater();
        tabPages[i] = nouvelle;
        addChild(nouvelle);
        nouvelle->setVisible(montree);
    }
}

ExtendsClass *MainPages::pageCourante() const
{
    return tabPages.isEmpty() ? nullptr : tabPages.last().data();
}

bool MainPages::estCoherent() const
{
    for (int i = 0; i < tabPages.size(); ++i) {
        ExtendsClass *page = tabPages.at(i);
        if (!page || page->parentItem() != this)
            return false;
        const bool top = i == tabPages.size() - 1;
        if (page->isVisible() != top)
            return false;
    }
    return true;
}
