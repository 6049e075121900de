#include "MesClass/apprendre/SuiviErreurs.h"

#include <pugixml.hpp>

#include "MesClass/ecrit/FichierErreurs.h"
#include "kavel/fichier/IndexParId.h"
#include "kavel/fichier/XmlTexte.h"

#include <string_view>

SuiviErreurs::SuiviErreurs()
    : m_document(std::make_unique<pugi::xml_document>()),
      m_suivis(std::make_unique<IndexParId>("suivi"))
{
    m_document->append_child("data");
}
SuiviErreurs::~SuiviErreurs() = default;
SuiviErreurs::SuiviErreurs(SuiviErreurs &&) noexcept = default;
SuiviErreurs &SuiviErreurs::operator=(SuiviErreurs &&) noexcept = default;

SuiviErreurs SuiviErreurs::lireOctets(const QByteArray &utf8)
{
    SuiviErreurs suivi;
    suivi.m_lisible = XmlTexte::lireData(*suivi.m_document, utf8);
    if (!suivi.m_lisible)
        suivi.m_document->append_child("data");
    return suivi;
}

pugi::xml_node SuiviErreurs::trouver(const QString &id) const
{
    return m_suivis->trouver(m_document->child("data"), id.toUtf8());
}

int SuiviErreurs::justes(const QString &id) const
{
    const pugi::xml_node suivi = trouver(id);
    return suivi ? qMax(0, XmlTexte::entier(suivi, "justes", 0)) : 0;
}

QString SuiviErreurs::derniereTapee(const QString &id) const
{
    const pugi::xml_node suivi = trouver(id);
    return suivi ? XmlTexte::texte(suivi) : QString();
}

QStringList SuiviErreurs::appliquer(FichierErreurs &erreurs, const QList<Resultat> &resultats,
                                    bool enregistrerFausses)
{
    QStringList sorties;
    for (const Resultat &resultat : resultats) {
        const QString &id = resultat.entree.id;
        if (!resultat.juste) {
            if (enregistrerFausses)
                erreurs.ajouterErreur(resultat.entree);
            fausse(id, resultat.tapee);
        } else if (erreurs.contient(id) && juste(id) >= justesPourSortir) {
            erreurs.retirer(id);
            oublier(id);
            sorties.append(id);
        }
    }
    garderSeulement(erreurs.identifiants());
    return sorties;
}

void SuiviErreurs::retirer(FichierErreurs &erreurs, const QString &id)
{
    erreurs.retirer(id);
    oublier(id);
}

void SuiviErreurs::fausse(const QString &id, const QString &tapee)
{
    pugi::xml_node suivi = trouver(id);
    if (!suivi) {
        suivi = m_document->child("data").append_child("suivi");
        suivi.append_attribute("id").set_value(id.toUtf8().constData());
        m_suivis->ajoute(id.toUtf8(), suivi);
    }
    if (!suivi.attribute("justes"))
        suivi.append_attribute("justes");
    suivi.attribute("justes").set_value(0);
    suivi.text().set(tapee.left(longueurTapeeMax).toUtf8().constData());
}

int SuiviErreurs::juste(const QString &id)
{
    pugi::xml_node suivi = trouver(id);
    if (!suivi) {
        // A mistake recorded before its answers were followed: counted from now on.
        suivi = m_document->child("data").append_child("suivi");
        suivi.append_attribute("id").set_value(id.toUtf8().constData());
        m_suivis->ajoute(id.toUtf8(), suivi);
    }
    const int n = justes(id) + 1;
    if (!suivi.attribute("justes"))
        suivi.append_attribute("justes");
    suivi.attribute("justes").set_value(n);
    return n;
}

void SuiviErreurs::oublier(const QString &id)
{
    if (m_document->child("data").remove_child(trouver(id)))
        m_suivis->retire(id.toUtf8());
}

void SuiviErreurs::garderSeulement(const QSet<QString> &ids)
{
    pugi::xml_node data = m_document->child("data");
    for (pugi::xml_node suivi = data.first_child(); suivi;) {
        const pugi::xml_node suivant = suivi.next_sibling();
        const QString id = QString::fromUtf8(suivi.attribute("id").value());
        if (!ids.contains(id)) {
            // A child of another name holds no place in the index.
            const bool indexe = std::string_view(suivi.name()) == "suivi";
            data.remove_child(suivi);
            if (indexe)
                m_suivis->retire(id.toUtf8());
        }
        suivi = suivant;
    }
}

QByteArray SuiviErreurs::octets() const
{
    // At most one entry per mistake, each answer cut short: far under one stored text.
    return XmlTexte::ecrireOctets(*m_document, true);
}
