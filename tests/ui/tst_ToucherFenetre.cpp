// Fingers on the real window: every kind of control answers a tap as it answers the click it
// stands for, once; scrolling, long presses and two fingers behave as on a phone.

#include <QtTest>

#include "ContenuEcrit.h"
#include "FakeTextField.h"
#include "FenetreTactile.h"
#include "GuideTestContent.h"

#include "MesClass/bilan/BoutonItem.h"
#include "MesClass/bilan/ItemBilan.h"
#include "MesClass/bilan/PageBilan.h"
#include "MesClass/ecrit/PageTest2.h"
#include "MesClass/ecrit/PageTrel2.h"
#include "MesClass/guide/PageIndex.h"
#include "MesClass/guide/PagePhase.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/bouton/boutonClass.h"
#include "kavel/images/ImageGesture.h"
#include "kavel/singleton/MonSingleton.h"
#include "scroll/ScrollView.h"
#include "tondra/bouton/BoutonIndexCouleur.h"
#include "tondra/question/InputTexteTrel.h"
#include "tondra/question/LigneCarte.h"
#include "tondra/question/TexteQuestionTrel.h"
#include "tondra/question/TexteTestTrel.h"

#include <QMouseEvent>

#include <optional>

using namespace Qt::StringLiterals;

namespace {
enum class Controle
{
    Tuile,
    Bouton,
    ChampReponse,
    Carte,
    ChoixFeuille,
    Lien
};

template <typename T> T *pousser(FenetreTactile &f, T *page)
{
    MonSingleton::getInstance()->dispatchChangerPage.dispatch(page);
    f.harness.waitForLoads();
    return page;
}

BoutonCouleur *boutonNomme(Container *conteneur, const QString &texte)
{
    for (BoutonCouleur *b : childrenOf<BoutonCouleur>(conteneur))
        if (b->getText() == texte)
            return b;
    return nullptr;
}

/// Opens what the control lives on and gives the control; the content the pages read is
/// installed by the caller.
QGraphicsItem *preparer(FenetreTactile &f, Controle controle)
{
    switch (controle) {
    case Controle::Tuile:
        return childrenOf<BoutonIndexCouleur>(f.dessus()).first();
    case Controle::Bouton:
        return qobject_cast<PageIndex *>(f.dessus())->boutonInformation;
    case Controle::ChampReponse:
        return pousser(f, new PageTest2(u"3"_s))->question.at(0)->champReponse();
    case Controle::Carte:
        return pousser(f, new PageTrel2(u"4"_s))->lignes.at(0);
    case Controle::ChoixFeuille:
        return pousser(f, new PageBilan)->tabItemBilan.first()->bouton(2);
    case Controle::Lien:
        return boutonNomme(pousser(f, new PagePhase(u"essai"_s))->conteneur,
                           u"Sécurité routière"_s);
    }
    return nullptr;
}

/// What a tap changed, in words that two runs can compare.
QString etat(FenetreTactile &f, QGraphicsItem *controle)
{
    QStringList mots;
    ExtendsClass *page = f.dessus();
    mots << QString::fromLatin1(page->metaObject()->className())
         << QString::number(f.shell->tabPages.size());
    if (FakeTextField *champ = f.harness.textFields().current())
        mots << (champ->isVisible() ? u"champ ouvert"_s : u"champ fermé"_s);
    if (auto *bilan = qobject_cast<PageBilan *>(page))
        mots << (bilan->estModifiee() ? u"feuille marquée"_s : u"feuille vierge"_s);
    if (auto *ligne = dynamic_cast<LigneCarte *>(controle))
        mots << (ligne->enRetournement() ? u"carte qui tourne"_s : u"carte posée"_s);
    mots << u"%1 adresses"_s.arg(f.harness.urls().opened.size());
    return mots.join(u", "_s);
}

/// A mouse event as a system makes it from a touch.
void sourisDuToucher(StageView &vue, QEvent::Type type, const QPoint &ou)
{
    QMouseEvent evenement(type, QPointF(ou), QPointF(ou), QPointF(vue.viewport()->mapToGlobal(ou)),
                          Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier, Qt::MouseEventSynthesizedBySystem);
    QCoreApplication::sendEvent(vue.viewport(), &evenement);
}

/// The window, then the content the pages read (installed after the window's own).
/// (One content root at a time: the guide's test page, the written test's bank, or the
/// shipped content.)
struct Monde
{
    FenetreTactile f{320, 480, true, false};
    std::optional<ContenuEcrit> ecrit;
    std::optional<GuideTestContent> guide;
    explicit Monde(Controle controle)
    {
        if (controle == Controle::Lien) {
            guide.emplace();
            guide->page(u"essai"_s, u"<bouton2>Sécurité routière</bouton2>"_s);
        } else if (controle == Controle::ChampReponse || controle == Controle::Carte) {
            ecrit.emplace();
        }
        f.demarrer();
    }
};

struct PageLongue
{
    FenetreTactile f;
    ScrollView *vue = nullptr;
    PageLongue()
    {
        vue = pousser(f, new PagePhase(u"phase4"_s))->scrollView;
        f.harness.frames().step(1);
    }
    QPointF milieu() const { return QPointF(160, 300); }
};
} // namespace

Q_DECLARE_METATYPE(Controle)

class tst_ToucherFenetre : public QObject
{
    Q_OBJECT

private slots:
    void toucherCommeCliquer_data();
    void toucherCommeCliquer();
    void toucherQuiTremble();
    void appuiLong();
    void glisserSuivreLeDoigt();
    void lancerPuisGlisse();
    void tirerAuDelaRevient();
    void secondDoigtPendantLeDefilement();
    void deuxDoigtsZoomEtTournent();
};

void tst_ToucherFenetre::toucherCommeCliquer_data()
{
    QTest::addColumn<Controle>("controle");
    QTest::newRow("a tile of the home grid") << Controle::Tuile;
    QTest::newRow("a button (information)") << Controle::Bouton;
    QTest::newRow("an answer field") << Controle::ChampReponse;
    QTest::newRow("a card of the learning page") << Controle::Carte;
    QTest::newRow("a choice of the assessment sheet") << Controle::ChoixFeuille;
    QTest::newRow("a link") << Controle::Lien;
}

void tst_ToucherFenetre::toucherCommeCliquer()
{
    QFETCH(Controle, controle);
    // The twin: the press and release a phone's touch made of it until now.
    QString avant;
    QString attendu;
    {
        Monde souris(controle);
        QGraphicsItem *cible = preparer(souris.f, controle);
        QVERIFY(cible);
        avant = etat(souris.f, cible);
        souris.f.harness.stage().clickAt(souris.f.centre(cible), true);
        souris.f.harness.waitForLoads();
        attendu = etat(souris.f, cible);
    }
    QVERIFY2(attendu != avant, qPrintable(avant));

    Monde monde(controle);
    FenetreTactile &doigt = monde.f;
    QGraphicsItem *cible = preparer(doigt, controle);
    auto *conteneur = dynamic_cast<Container *>(cible);
    QVERIFY(conteneur);
    QSignalSpy taps(conteneur, &Container::tapped);
    const QPointF ou = doigt.centre(cible);
    doigt.poser(0, ou);
    doigt.lever(0, ou);
    // What a system makes of the same touch as a mouse comes after it, and is not a second tap.
    sourisDuToucher(*doigt.vue, QEvent::MouseButtonPress, doigt.versFenetre(ou));
    sourisDuToucher(*doigt.vue, QEvent::MouseButtonRelease, doigt.versFenetre(ou));
    doigt.harness.waitForLoads();
    QCOMPARE(etat(doigt, cible), attendu);
    QCOMPARE(taps.size(), 1);
    QVERIFY(doigt.shell->estCoherent());
}

void tst_ToucherFenetre::toucherQuiTremble()
{
    FenetreTactile f;
    BoutonIndexCouleur *tuile = childrenOf<BoutonIndexCouleur>(f.dessus()).first();
    const QPointF ou = f.centre(tuile);
    f.poser(0, ou);
    f.harness.clock().advance(40);
    f.glisser(0, ou + QPointF(3, -2));
    f.harness.clock().advance(40);
    f.glisser(0, ou + QPointF(-2, 4));
    f.lever(0, ou + QPointF(-2, 4));
    f.harness.waitForLoads();
    QVERIFY(qobject_cast<PagePhase *>(f.dessus()));
    QCOMPARE(f.shell->tabPages.size(), 2);
}

void tst_ToucherFenetre::appuiLong()
{
    // A finger held still, then lifted, is the tap it would have been sooner: no menu hides
    // behind it.
    FenetreTactile f;
    BoutonIndexCouleur *tuile = childrenOf<BoutonIndexCouleur>(f.dessus()).first();
    const QPointF ou = f.centre(tuile);
    f.poser(0, ou);
    f.harness.clock().advance(1500);
    f.lever(0, ou);
    f.harness.waitForLoads();
    QVERIFY(qobject_cast<PagePhase *>(f.dessus()));
    QCOMPARE(f.shell->tabPages.size(), 2);
}

void tst_ToucherFenetre::glisserSuivreLeDoigt()
{
    PageLongue p;
    const QPointF a = p.milieu();
    p.f.poser(0, a);
    // 10 pixels every 100 ms: too slow to glide once let go.
    for (int pas = 1; pas <= 15; ++pas) {
        p.f.harness.clock().advance(100);
        p.f.glisser(0, a - QPointF(0, 10 * pas));
    }
    QCOMPARE(p.vue->contentOffset().height, -150);
    p.f.harness.clock().advance(500);
    p.f.lever(0, a - QPointF(0, 150));
    // Slow and let go: it stays where the finger left it, and nothing under it opened.
    p.f.harness.frames().step(30);
    QCOMPARE(p.vue->contentOffset().height, -150);
    QVERIFY(!p.vue->isGlidingY());
    QCOMPARE(p.f.shell->tabPages.size(), 2);
    QVERIFY(p.vue->estCoherent());
}

void tst_ToucherFenetre::lancerPuisGlisse()
{
    PageLongue p;
    const QPointF a = p.milieu();
    p.f.poser(0, a);
    p.f.harness.clock().advance(300);
    p.f.glisser(0, a - QPointF(0, 30));
    p.f.harness.clock().advance(16);
    p.f.glisser(0, a - QPointF(0, 90));
    p.f.harness.clock().advance(16);
    p.f.lever(0, a - QPointF(0, 150));
    const int lache = p.vue->contentOffset().height;
    QVERIFY(p.vue->isGlidingY());
    p.f.harness.frames().step(20);
    QVERIFY2(p.vue->contentOffset().height < lache - 100,
             qPrintable(QString::number(p.vue->contentOffset().height)));
    p.f.harness.frames().step(600);
    QVERIFY(!p.vue->isGlidingY());
    QCOMPARE(p.f.shell->tabPages.size(), 2);
    QVERIFY(p.vue->estCoherent());
}

void tst_ToucherFenetre::tirerAuDelaRevient()
{
    PageLongue p;
    const QPointF a = p.milieu();
    p.f.poser(0, a);
    for (int pas = 1; pas <= 16; ++pas) {
        p.f.harness.clock().advance(100);
        p.f.glisser(0, a + QPointF(0, 10 * pas));
    }
    // Pulled down past the top: it stretched, with resistance.
    QVERIFY(p.vue->contentOffset().height > 0);
    QVERIFY(p.vue->contentOffset().height < 160);
    p.f.harness.clock().advance(300);
    p.f.lever(0, a + QPointF(0, 160));
    QVERIFY(p.vue->isSpringingBackY());
    p.f.harness.frames().step(60);
    QCOMPARE(p.vue->contentOffset().height, 0);
    QVERIFY(p.vue->estCoherent());
}

void tst_ToucherFenetre::secondDoigtPendantLeDefilement()
{
    PageLongue p;
    const QPointF a = p.milieu();
    p.f.poser(0, a);
    for (int pas = 1; pas <= 10; ++pas) {
        p.f.harness.clock().advance(100);
        p.f.glisser(0, a - QPointF(0, 10 * pas));
    }
    QCOMPARE(p.vue->contentOffset().height, -100);
    // A second finger lands (on a button of the page, as it happens): the scroll keeps
    // following the first finger, and the second opens nothing.
    const QPointF b(160, 400);
    p.f.poserSecond(a - QPointF(0, 100), b);
    for (int pas = 11; pas <= 16; ++pas) {
        p.f.harness.clock().advance(100);
        p.f.glisserDeux(a - QPointF(0, 10 * pas), b);
    }
    QCOMPARE(p.vue->contentOffset().height, -160);
    p.f.harness.clock().advance(300);
    p.f.leverDeux(a - QPointF(0, 160), b);
    p.f.harness.frames().step(60);
    QCOMPARE(p.vue->contentOffset().height, -160);
    QCOMPARE(p.f.shell->tabPages.size(), 2);
    QVERIFY(!p.f.harness.stage().isPressed());
    // And the next tap is an ordinary one.
    QVERIFY(p.vue->childrenReceivePointer());
    QVERIFY(p.vue->estCoherent());
}

void tst_ToucherFenetre::deuxDoigtsZoomEtTournent()
{
    FenetreTactile f;
    auto *editeur = new ImageGesture;
    f.dessus()->addChild(editeur);
    QImage photo(200, 120, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    editeur->chargerImage(photo);
    const qreal zoomDepart = editeur->zoomer;
    const QPointF centre = f.centre(editeur->image);

    // Pinch out: the fingers go from 60 to 90 pixels apart, the picture grows by half.
    f.poser(0, centre - QPointF(30, 0));
    f.poserSecond(centre - QPointF(30, 0), centre + QPointF(30, 0));
    f.glisserDeux(centre - QPointF(45, 0), centre + QPointF(45, 0));
    QCOMPARE(editeur->zoomer, zoomDepart * 1.5);
    QCOMPARE(editeur->angleRota, 0);
    // Turned by a quarter, clockwise: the picture turns as its button turns it.
    f.glisserDeux(centre - QPointF(0, 45), centre + QPointF(0, 45));
    QCOMPARE(editeur->angleRota, 90);
    f.leverDeux(centre - QPointF(0, 45), centre + QPointF(0, 45));
    QVERIFY(editeur->isVisible());
    QVERIFY(!f.harness.stage().isPressed());

    // Pinched far in: held within what the zoom buttons allow.
    f.poser(0, centre - QPointF(100, 0));
    f.poserSecond(centre - QPointF(100, 0), centre + QPointF(100, 0));
    f.glisserDeux(centre - QPointF(1, 0), centre + QPointF(1, 0));
    QVERIFY(editeur->zoomer > ImageGesture::ZoomMin);
    f.leverDeux(centre - QPointF(1, 0), centre + QPointF(1, 0));
    // The frame is on the picture again, as after a zoom button.
    QVERIFY(editeur->contourImage().intersects(editeur->cadre()));
}

QTEST_MAIN(tst_ToucherFenetre)
#include "tst_ToucherFenetre.moc"
