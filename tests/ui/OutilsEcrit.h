#pragma once

// Helpers of the written-test page tests: open a page on the started app, answer through the
// native field as the user does, read the stored files.

#include <QtTest>

#include "FakeTextField.h"
#include "UiTestHarness.h"

#include "kavel/ExtendsClass/ExtendsClass.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/singleton/MonSingleton.h"
#include "MesClass/ecrit/PageTest.h"
#include "scroll/ScrollView.h"
#include "scroll/SizeInt.h"
#include "tondra/question/InputTexteTrel.h"
#include "tondra/question/TexteTestTrel.h"

namespace OutilsEcrit {
template <typename P> P *ouvrir(UiTestHarness &harness, P *page)
{
    MonSingleton::getInstance()->dispatchChangerPage.dispatch(page);
    harness.waitForLoads();
    return page;
}

/// Taps the answer line of row `index`, then for each answer types it and presses Enter, which
/// moves the field on to the next row.
inline void repondre(UiTestHarness &harness, PageTest *page, const QStringList &reponses,
                     int index = 0)
{
    harness.clickOn(page->question.at(index)->champReponse());
    for (const QString &reponse : reponses) {
        FakeTextField *champ = harness.textFields().current();
        champ->type(reponse);
        champ->releaseKey(13);
    }
}

/// Scrolls the page's content so that the item's top is at the top of the window (as far as
/// the content allows), then taps it.
inline void toucher(UiTestHarness &harness, PageTest *page, QGraphicsItem *item)
{
    const QPointF haut = item->mapToItem(page->conteneur, QPointF(0, 0));
    page->scrollView->setContentOffsetWithAdjustment(SizeInt(0, -haut.y()), false);
    harness.clickOn(item);
}

/// The first item of type T under `racine`, depth first, that `accepte` takes.
template <typename T, typename F> T *trouver(QGraphicsItem *racine, F accepte)
{
    for (QGraphicsItem *enfant : racine->childItems()) {
        if (auto *item = dynamic_cast<T *>(enfant); item && accepte(item))
            return item;
        if (T *trouve = trouver<T>(enfant, accepte))
            return trouve;
    }
    return nullptr;
}

inline QString lireStocke(const QString &nom)
{
    return LoadSaveFichierUTF().loadFichier(nom).value_or(QString());
}

inline QString echapper(const QString &texte)
{
    // What XML text needs: the three characters that could start markup.
    QString echappe = texte;
    echappe.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    echappe.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    echappe.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return echappe;
}
} // namespace OutilsEcrit
