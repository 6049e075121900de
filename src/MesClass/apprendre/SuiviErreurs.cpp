#include "MesClass/apprendre/SuiviErreurs.h"

#include <pugixml.hpp>

#include "MesClass/ecrit/FichierErreurs.h"
#include "kavel/fichier/XmlTexte.h"

namespace {
pugi::xml_node trouver(const pugi::xml_document &document, const QString &id)
{
    const QByteArray cle = id.toUtf8();
    for (const pugi::xml_node &suivi : document.child("data").children("suivi"))
        if (cle == suivi.attribute("id").value())
            return suivi;
    return {};
}
} // namespace

SuiviErreurs::SuiviErreurs() : m_document(std::make_unique<pugi::xml_document>())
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

int SuiviErreurs::justes(const QString &id) const
{
    const pugi::xml_node suivi = trouver(*m_document, id);
    return suivi ? qMax(0, XmlTexte::entier(suivi, "justes", 0)) : 0;
}

QString SuiviErreurs::derniereTapee(const QString &id) const
{
    const pugi::xml_node suivi = trouver(*m_document, id);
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
    pugi::xml_node suivi = trouver(*m_document, id);
    if (!suivi) {
        suivi = m_document->child("data").append_child("suivi");
        suivi.append_attribute("id").set_value(id.toUtf8().constData());
    }
    if (!suivi.attribute("justes"))
        suivi.append_attribute("justes");
    suivi.attribute("justes").set_value(0);
    suivi.text().set(tapee.left(longueurTapeeMax).toUtf8().constData());
}

int SuiviErreurs::juste(const QString &id)
{
    pugi::xml_node suivi = trouver(*m_document, id);
    if (!suivi) {
        // A mistake recorded before its answers were followed: counted from now on.
        suivi = m_document->child("data").append_child("suivi");
        suivi.append_attribute("id").set_value(id.toUtf8().constData());
    }
    const int n = justes(id) + 1;
    if (!suivi.attribute("justes"))
        suivi.append_attribute("justes");
    suivi.attribute("justes").set_value(n);
    return n;
}

void SuiviErreurs::oublier(const QString &id)
{
    m_document->child("data").remove_child(trouver(*m_document, id));
}

void SuiviErreurs::garderSeulement(const QSet<QString> &ids)
{
    pugi::xml_node data = m_document->child("data");
    for (pugi::xml_node suivi = data.first_child(); suivi;) {
        const pugi::xml_node suivant = suivi.next_sibling();
        if (!ids.contains(QString::fromUtf8(suivi.attribute("id").value())))
            data.remove_child(suivi);
        suivi = suivant;
    }
}

QByteArray SuiviErreurs::octets() const
{
    // At most one entry per mistake, each answer cut short: far under one stored text.
    return XmlTexte::ecrireOctets(*m_document, true);
}
