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

    connect(stage, &Stage::resized, this, &MainPages::changerTaille);
    singleton->dispatchChangerPage.add(this, [this](ExtendsClass *page) { chargerPage(page); });
    singleton->dispatchBtRetourPage.add(this, [this] { retourPage(); });
    singleton->dispatchRevenirA.add(this, [this](ExtendsClass *page) { revenirA(page); });
    // Escape and the mouse's back button close a message shown on the page and answer a
    // question with its "Non"; otherwise they ask to leave the page as its back zone does.
    // On the home grid with nothing open the key is left untaken: a phone's back key then
    // leaves the app.
    connect(stage, &Stage::backRequested, this, [this, stage] {
        if (BoiteMessage *message = BoiteMessage::ouverteSur(pageCourante())) {
            stage->takeBack();
            message->fermer();
            return;
        }
        if (QuestionAnnulable *question = QuestionAnnulable::ouverteSur(pageCourante())) {
            stage->takeBack();
            question->annuler();
            return;
        }
        if (tabPages.size() > 1 && pageCourante()) {
            stage->takeBack();
            pageCourante()->demanderRetour();
        }
    });
}

MainPages::~MainPages()
{
    singleton->dispatchChangerPage.removeAll(this);
    singleton->dispatchBtRetourPage.removeAll(this);
    singleton->dispatchRevenirA.removeAll(this);
}

void MainPages::chargerPage(ExtendsClass *maPage, qreal zoom)
{
    if (!maPage)
        return;
    if (ExtendsClass *top = pageCourante())
        top->setVisible(false);
    tabPages.append(maPage);
    qCDebug(lcPermisdTaps) << "page opened:" << maPage->metaObject()->className();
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
    qCDebug(lcPermisdTaps) << "page closed:" << (page ? page->metaObject()->className() : "");
    if (page) {
        // The page is usually still on the call stack (its back zone called us): take it off
        // the screen now and destroy it once the event loop is back.
        removeChild(page);
        page->deleteLater();
    }
    if (ExtendsClass *top = pageCourante())
        top->setVisible(true);
}

void MainPages::retourAccueil()
{
    while (tabPages.size() > 1)
        retourPage();
    reconstruirePages();
}

void MainPages::revenirA(ExtendsClass *page)
{
    if (!page || !tabPages.contains(page))
        return;
    // Each page above leaves as its back zone would make it, emptying itself.
    while (tabPages.size() > 1 && pageCourante() != page) {
        const qsizetype avant = tabPages.size();
        ExtendsClass *dessus = pageCourante();
        if (dessus && !dessus->estQuittee())
            dessus->cliqueBoutonRetour();
        if (tabPages.size() == avant)
            retourPage();
    }
}

void MainPages::reconstruirePages()
{
    for (int i = 0; i < tabPages.size(); ++i) {
        ExtendsClass *ancienne = tabPages.at(i);
        ExtendsClass *nouvelle = ancienne ? ancienne->recreer() : nullptr;
        if (!nouvelle)
            continue;
        const bool montree = ancienne->isVisible();
        nouvelle->reprendreDefilement(ancienne->partDefilee());
        // The old page may be on the call stack (its button asked for the change).
        removeChild(ancienne);
        ancienne->deleteLater();
        tabPages[i] = nouvelle;
        addChild(nouvelle);
        nouvelle->setVisible(montree);
    }
}

void MainPages::changerTaille(int largeur, int hauteur)
{
    if (largeur == largeurEcran && hauteur == hauteurEcran)
        return;
    const ScreenMetrics metrics = ScreenMetrics::forScreen(largeur, hauteur, singleton->tablette);
    singleton->largeurEcran = metrics.largeurEcran;
    singleton->hauteurEcran = metrics.hauteurEcran;
    singleton->rapportX = metrics.rapportX;
    singleton->taillePolice = metrics.taillePolice;
    largeurEcran = largeur;
    hauteurEcran = hauteur;
    reconstruirePages();
    for (ExtendsClass *page : std::as_const(tabPages))
        if (page)
            ajusterPage(page);
}

void MainPages::ajusterPage(ExtendsClass *page) const
{
    if (page->largeurEcran <= 0 || page->hauteurEcran <= 0)
        return;
    // Whole on the screen, centred across it; a page made for this size is left as it is.
    const qreal echelle =
        qMin(qreal(largeurEcran) / page->largeurEcran, qreal(hauteurEcran) / page->hauteurEcran);
    page->setScaleXY(echelle, echelle);
    page->setPos((largeurEcran - page->largeurEcran * echelle) / 2, 0);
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
