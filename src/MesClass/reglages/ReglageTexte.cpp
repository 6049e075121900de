#include "MesClass/reglages/ReglageTexte.h"

#include "kavel/fichier/XmlTexte.h"

#include <pugixml.hpp>

#include <cmath>

void ReglageTexte::setFacteur(qreal facteur)
{
    if (!std::isfinite(facteur))
        facteur = 1;
    const qreal pasEntier = std::round(facteur / pas);
    m_facteur = qBound(minimum, pasEntier * pas, maximum);
}

bool ReglageTexte::agrandir()
{
    const qreal avant = m_facteur;
    setFacteur(m_facteur + pas);
    return m_facteur != avant;
}

bool ReglageTexte::reduire()
{
    const qreal avant = m_facteur;
    setFacteur(m_facteur - pas);
    return m_facteur != avant;
}

std::optional<ReglageTexte> ReglageTexte::lire(const QString &texte)
{
    if (texte.size() > longueurMax)
        return std::nullopt;
    pugi::xml_document document;
    if (!XmlTexte::lireData(document, texte.toUtf8()))
        return std::nullopt;
    const pugi::xml_node noeud = document.child("data").child("texte");
    if (!noeud)
        return std::nullopt;
    bool ok = false;
    const qreal facteur = QString::fromUtf8(noeud.attribute("taille").value()).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    ReglageTexte reglage;
    reglage.setFacteur(facteur);
    return reglage;
}

QString ReglageTexte::texte() const
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><data><texte taille=\"%1\"/>"
                          "</data>")
        .arg(m_facteur, 0, 'f', 1);
}
