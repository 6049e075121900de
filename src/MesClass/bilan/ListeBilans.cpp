#include "MesClass/bilan/ListeBilans.h"

#include <algorithm>

#include <pugixml.hpp>

#include "kavel/DateHeure/DateHeure.h"
#include "kavel/fichier/XmlTexte.h"

using namespace Qt::StringLiterals;

ListeBilans ListeBilans::lire(const QString &texte)
{
    ListeBilans liste;
    pugi::xml_document document;
    if (!XmlTexte::lireData(document, texte.toUtf8()))
        return liste;
    for (const pugi::xml_node &bilan : document.child("data").children("bilan")) {
        bool ok = false;
        const int id = QByteArray(bilan.attribute("id").value()).trimmed().toInt(&ok);
        if (!ok || id < 0 || id > idMax)
            continue;
        EntreeBilan entree;
        entree.date = QString::fromUtf8(bilan.attribute("date").value());
        entree.heure = QString::fromUtf8(bilan.attribute("heure").value());
        entree.points = XmlTexte::entier(bilan, "points", 0);
        entree.m1 = XmlTexte::entier(bilan, "m1", -2);
        entree.m2 = XmlTexte::entier(bilan, "m2", -2);
        entree.bilan = QString::fromUtf8(bilan.attribute("bilan").value());
        entree.id = id;
        liste.m_entrees.append(entree);
    }
    return liste;
}

int ListeBilans::prochainId() const
{
    int prochain = 0;
    for (const EntreeBilan &entree : m_entrees)
        prochain = std::max(prochain, entree.id + 1);
    if (prochain <= idMax)
        return prochain;
    // The numbers ran out at the top (a damaged or foreign list named the last one): the
    // lowest number no entry names, there is always one among eleven.
    for (int id = 0;; ++id) {
        if (!nomme(id))
            return id;
    }
}

bool ListeBilans::nomme(int id) const
{
    return std::any_of(m_entrees.cbegin(), m_entrees.cend(),
                       [id](const EntreeBilan &e) { return e.id == id; });
}

QList<int> ListeBilans::ajouter(EntreeBilan entree)
{
    return ajouter(std::move(entree), prochainId());
}

QList<int> ListeBilans::ajouter(EntreeBilan entree, int id)
{
    entree.id = id;
    m_entrees.append(entree);
    QList<int> aSupprimer;
    while (m_entrees.size() > nombreMax)
        aSupprimer.append(m_entrees.takeFirst().id);
    // A damaged list may name one number twice: keep the file while an entry still names it.
    aSupprimer.erase(std::remove_if(aSupprimer.begin(), aSupprimer.end(),
                                    [this](int id) {
                                        return std::any_of(
                                            m_entrees.cbegin(), m_entrees.cend(),
                                            [id](const EntreeBilan &e) { return e.id == id; });
                                    }),
                     aSupprimer.end());
    return aSupprimer;
}

QString ListeBilans::texte() const
{
    pugi::xml_document document;
    pugi::xml_node data = document.append_child("data");
    for (const EntreeBilan &entree : m_entrees) {
        pugi::xml_node bilan = data.append_child("bilan");
        bilan.append_attribute("date").set_value(entree.date.toUtf8().constData());
        bilan.append_attribute("heure").set_value(entree.heure.toUtf8().constData());
        bilan.append_attribute("points").set_value(entree.points);
        bilan.append_attribute("m1").set_value(entree.m1);
        bilan.append_attribute("m2").set_value(entree.m2);
        bilan.append_attribute("bilan").set_value(entree.bilan.toUtf8().constData());
        bilan.append_attribute("id").set_value(entree.id);
    }
    return XmlTexte::ecrire(document, false);
}

QString ListeBilans::nomListe(const QString &prefixe)
{
    return prefixe + u"liste.xml"_s;
}

QString ListeBilans::nomFeuille(const QString &prefixe, int id)
{
    return prefixe + QString::number(id) + u".xml"_s;
}

QString ListeBilans::manoeuvre(int valeur)
{
    if (valeur == -1)
        return u"ÉCHEC"_s;
    if (valeur == 0)
        return u"BON"_s;
    return {};
}

QStringList ListeBilans::resume(const EntreeBilan &entree)
{
    return {u"Le "_s + entree.date + u" à "_s + DateHeure::heureLisible(entree.heure),
            u"Nb points : "_s + QString::number(entree.points),
            u"Manoe. 1 : "_s + manoeuvre(entree.m1), u"Manoe. 2 : "_s + manoeuvre(entree.m2),
            u"Bilan Final : "_s + entree.bilan};
}
