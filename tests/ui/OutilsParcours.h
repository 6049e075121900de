#pragma once

// Helpers of the tests that drive the real shell from the guide to a written test and back:
// the mock exam and learning from one's mistakes.

#include <QtTest>

#include "OutilsEcrit.h"
#include "UiTestHarness.h"

#include "Main.h"
#include "MesClass/guide/PagePhase.h"
#include "platform/TextBox.h"
#include "tondra/bouton/BoutonIndexCouleur.h"

namespace OutilsParcours {
/// Taps the guide's "Écrit" tile: the written test's phase page.
inline PagePhase *ouvrirEcrit(UiTestHarness &harness, Main *app)
{
    using namespace Qt::StringLiterals;
    harness.clickOn(OutilsEcrit::trouver<BoutonIndexCouleur>(app, [](BoutonIndexCouleur *tuile) {
        return tuile->texte2() && tuile->texte2()->plainText() == u"Écrit"_s;
    }));
    harness.waitForLoads();
    return qobject_cast<PagePhase *>(app->pageCourante());
}

/// Taps the top page's back zone and lets the shell destroy the page.
inline void retour(UiTestHarness &harness, Main *app)
{
    harness.stage().clickAt(QPointF(20, app->pageCourante()->hauteurTitre() / 2.0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// The page's expected answers, with "zzz" at the rows `fausses`.
inline QStringList reponses(PageTest *page, const QList<int> &fausses)
{
    QStringList tapees;
    for (int i = 0; i < page->question.size(); ++i)
        tapees += fausses.contains(i) ? QStringLiteral("zzz") : page->question.at(i)->getReponse2();
    return tapees;
}

/// The first `justes` rows answered right, the others wrong.
inline QStringList premieresJustes(PageTest *page, int justes)
{
    QList<int> fausses;
    for (int i = justes; i < page->question.size(); ++i)
        fausses.append(i);
    return reponses(page, fausses);
}

/// The two screens the user guide's captures are taken on: the smallest phone and a large one.
inline void ecransDeCaptures()
{
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::newRow("phone 320x480") << 320 << 480;
    QTest::newRow("tall phone 1080x1920") << 1080 << 1920;
}
} // namespace OutilsParcours
