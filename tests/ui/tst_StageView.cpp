#include "platform/Container.h"
#include "platform/Stage.h"
#include "platform/StageView.h"

#include <QTest>

// The window paints nothing of its own under the stage: every pixel of it comes from the
// scene, white background included.
class tst_StageView : public QObject
{
    Q_OBJECT

private slots:
    void windowShowsExactlyTheStage()
    {
        Stage stage(320, 480);
        auto *bloc = new Container;
        bloc->graphics().fillRect(QRectF(0, 0, 100, 60), 0x006BB3);
        bloc->setPos(40, 200);
        stage.scene()->addItem(bloc);
        StageView view(&stage);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        const QImage fenetre = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage scene = stage.grab().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(fenetre.size(), scene.size());
        QCOMPARE(fenetre.pixel(5, 5), qRgb(255, 255, 255));
        QCOMPARE(fenetre.pixel(90, 230), qRgb(0x00, 0x6B, 0xB3));
        QCOMPARE(fenetre, scene);
    }
};

QTEST_MAIN(tst_StageView)
#include "tst_StageView.moc"
