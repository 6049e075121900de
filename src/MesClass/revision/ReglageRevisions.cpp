#include "MesClass/revision/ReglageRevisions.h"

#include "kavel/fichier/XmlTexte.h"

#include <pugixml.hpp>

namespace {
const QString formatJour = QStringLiteral("yyyy-MM-dd");
// The settings file is small; one longer than this is not ours.
constexpr qsizetype longueurMax = 1024;
} // namespace

void ReglageRevisions::setNouvellesParJour(int nombre)
{
    m_nouvelles = qBound(nouvellesMin, nombre, nouvellesMax);
}

ReglageRevisions ReglageRevisions::lire(const QString &texte)
{
    ReglageRevisions reglage;
    pugi::xml_document document;
    if (texte.size() > longueurMax || !XmlTexte::lireData(document, texte.toUtf8()))
        return reglage;
    const pugi::xml_node noeud = document.child("data").child("revisions");
    reglage.m_examen =
        QDate::fromString(QString::fromLatin1(noeud.attribute("examen").value()), formatJour);
    reglage.setNouvellesParJour(XmlTexte::entier(noeud, "nouvelles", nouvellesParDefaut));
    return reglage;
}

QString ReglageRevisions::dansTexte(const QString &texte) const
{
    pugi::xml_document document;
    if (texte.size() > longueurMax || !XmlTexte::lireData(document, texte.toUtf8())) {
        document.reset();
        document.append_child("data");
    }
    pugi::xml_node data = document.child("data");
    // The text size keeps its place first; a file that had none takes the usual size.
    if (!data.child("texte"))
        data.append_child("texte").append_attribute("taille").set_value("1.0");
    data.remove_child("revisions");
    if (!estParDefaut()) {
        pugi::xml_node noeud = data.append_child("revisions");
        if (m_examen.isValid())
            noeud.append_attribute("examen").set_value(
                m_examen.toString(formatJour).toLatin1().constData());
        noeud.append_attribute("nouvelles").set_value(m_nouvelles);
    }
    return XmlTexte::ecrire(document, true);
}
