#include "ParcoursGuide.h"

#include "BenchApp.h"

#include "MesClass/guide/LecturePage.h"
#include "MesClass/guide/PageIndex.h"
#include "MesClass/guide/PageOral.h"
#include "MesClass/guide/PagePhase.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/bouton/boutonClass.h"
#include "scroll/ScrollView.h"
#include "tondra/bouton/BoutonIndexCouleur.h"

#include <set>

namespace {
template <typename T> QList<T *> enfants(Container *parent)
{
    QList<T *> liste;
    if (!parent)
        return liste;
    for (QGraphicsItem *item : parent->children())
        if (auto *typed = dynamic_cast<T *>(item))
            liste.append(typed);
    return liste;
}
} // namespace

bool ParcoursGuide::parcourir()
{
    auto *accueil = qobject_cast<PageIndex *>(m_app.pageCourante());
    if (!accueil)
        return false;
    for (BoutonIndexCouleur *tuile : enfants<BoutonIndexCouleur>(accueil))
        if (!ouvrirEtRevenir(tuile, accueil))
            return false;
    return !accueil->boutonInformation || ouvrirEtRevenir(accueil->boutonInformation, accueil);
}

bool ParcoursGuide::ouvrirEtRevenir(Container *cible, ExtendsClass *depuis)
{
    // A control below the fold is brought into view first, as the user would scroll to it.
    if (auto *phase = qobject_cast<PagePhase *>(depuis); phase && phase->scrollView) {
        phase->scrollView->setContentOffsetWithAdjustment(SizeInt(0, -(cible->y() - 20)), false);
        m_app.frames().step(2);
    }
    m_app.frames().step(120);
    m_app.toucher(cible);
    m_app.attendreChargements();
    m_app.peindre();
    ExtendsClass *ouverte = m_app.pageCourante();
    // A control that hands an address to the system opens no page.
    if (ouverte == depuis)
        return true;
    ++m_ouvertures;
    if (aChaquePage)
        aChaquePage(ouverte);
    bool ok = true;
    if (auto *page = qobject_cast<PagePhase *>(ouverte)) {
        if (!m_explorees.contains(page->racine)) {
            m_explorees.insert(page->racine);
            ok = explorerPage(page);
        }
    } else if (auto *menu = qobject_cast<PageOral *>(ouverte)) {
        ok = explorerMenu(menu);
    }
    m_app.retour();
    m_app.peindre();
    return ok && m_app.pageCourante() == depuis;
}

bool ParcoursGuide::explorerPage(PagePhase *page)
{
    // Only the buttons that lead to guide pages, as tst_ParcoursDuGuide walks them: the others
    // act in place (the text size, which would lay every later page out larger, the data's
    // export and import) or open parts of the app that are not the guide.
    static const std::set<int> autresActions = {5,  6,  10, 11, 12, 13, 14, 15, 16, 30,
                                                31, 32, 33, 20, 17, 18, 19, 21, 22, 23};
    QList<Container *> cibles;
    for (BoutonCouleur *bouton : enfants<BoutonCouleur>(page->conteneur)) {
        const std::optional<qreal> code = LecturePage::code(bouton->typePage);
        if (!code || *code != int(*code) || !autresActions.count(int(*code)))
            cibles.append(bouton);
    }
    for (boutonClass *lien : enfants<boutonClass>(page->conteneur))
        cibles.append(lien);
    for (Container *cible : std::as_const(cibles))
        if (!ouvrirEtRevenir(cible, page))
            return false;
    return true;
}

bool ParcoursGuide::explorerMenu(PageOral *menu)
{
    for (BoutonIndexCouleur *tuile : enfants<BoutonIndexCouleur>(menu))
        if (!ouvrirEtRevenir(tuile, menu))
            return false;
    return true;
}
