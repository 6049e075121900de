#include "MesClass/repetition/SectionEnregistrements.h"

#include "MesClass/repetition/CommandeEnregistrement.h"
#include "MesClass/repetition/LignesEnregistrements.h"
#include "kavel/DateHeure/DateHeure.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/DemandeConfirmation.h"
#include "tondra/texte/AireDeTexte.h"

using namespace Qt::StringLiterals;

SectionEnregistrements::SectionEnregistrements(CommandeEnregistrement &commande,
                                               DemandeConfirmation &confirmation, int largeur,
                                               qreal rapport)
    : m_commande(commande), m_confirmation(confirmation), m_rapport(rapport)
{
    const int T = MonSingleton::getInstance()->taillePolice;
    m_titreEnregistrements = new tondra::AireDeTexte(T, int(largeur - 20 * rapport));
    m_titreEnregistrements->align(u"left"_s);
    addChild(m_titreEnregistrements);
    m_titreEnregistrements->gras(u"true"_s);
    m_titreEnregistrements->setText(u"Vos enregistrements de cette fiche :"_s);
    m_lignes = new LignesEnregistrements(largeur, rapport);
    addChild(m_lignes);
}

void SectionEnregistrements::lister(const QString &cle)
{
    m_liste.clear();
    if (!cle.isEmpty())
        m_liste = m_commande.liste(cle);
    m_lignes->afficher(m_liste, !cle.isEmpty()
                                    ? u"Aucun pour l'instant. Les trois derniers de chaque fiche "
                                      u"sont gardés."_s
                                    : u"Tirez une fiche pour voir ses enregistrements."_s);
}

void SectionEnregistrements::demanderSuppression(int index)
{
    if (index < 0 || index >= m_liste.size() || m_confirmation.estOuverte())
        return;
    const DossierEnregistrements::Enregistrement e = m_liste.at(index);
    m_confirmation.demander(u"Supprimer l'enregistrement du "_s + DateHeure::date(e.moment) +
                                u" à "_s + DateHeure::heureLisible(e.moment) + u" ?"_s,
                            [this, e] { m_commande.supprimer(e); });
}

qreal SectionEnregistrements::disposer()
{
    const qreal k = m_rapport;
    m_titreEnregistrements->setPos(10 * k, 0);
    const qreal y = m_titreEnregistrements->height() + 8 * k;
    m_lignes->setPos(0, y);
    return y + m_lignes->height() + 20 * k;
}
