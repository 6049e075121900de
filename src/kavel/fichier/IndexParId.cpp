#include "kavel/fichier/IndexParId.h"

pugi::xml_node IndexParId::trouver(const pugi::xml_node &parent, const QByteArray &id)
{
    if (!m_construit) {
        m_construit = true;
        for (const pugi::xml_node &enfant : parent.children(m_nom)) {
            const QByteArray cle(enfant.attribute("id").value());
            if (m_noeuds.contains(cle)) {
                m_doublons = true;
                m_noeuds.clear();
                break;
            }
            m_noeuds.insert(cle, enfant);
        }
    }
    if (!m_doublons)
        return m_noeuds.value(id);
    for (const pugi::xml_node &enfant : parent.children(m_nom))
        if (id == enfant.attribute("id").value())
            return enfant;
    return {};
}

void IndexParId::ajoute(const QByteArray &id, const pugi::xml_node &noeud)
{
    if (m_construit && !m_doublons)
        m_noeuds.insert(id, noeud);
}

void IndexParId::retire(const QByteArray &id)
{
    if (m_construit && !m_doublons)
        m_noeuds.remove(id);
}
