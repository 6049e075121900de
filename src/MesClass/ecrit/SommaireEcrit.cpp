#include "MesClass/ecrit/SommaireEcrit.h"

#include <string_view>

#include <pugixml.hpp>

#include "kavel/fichier/XmlTexte.h"

SommaireEcrit SommaireEcrit::lire(const QByteArray &xml)
{
    SommaireEcrit sommaire;
    pugi::xml_document document;
    sommaire.m_valide = XmlTexte::lireData(document, xml);
    bool titreLu = false;
    for (const pugi::xml_node &enfant : document.child("data").children()) {
        const std::string_view nom = enfant.name();
        if (enfant.type() != pugi::node_element)
            continue;
        if (nom == "titre") {
            titreLu = true;
            sommaire.m_fichierUnique =
                std::string_view(enfant.attribute("type").value()) == "1fichier";
        } else if (nom == "bouton") {
            FicheSommaire fiche;
            fiche.titre = QString::fromUtf8(enfant.attribute("titre").value());
            fiche.lien = QString::fromUtf8(enfant.attribute("lien").value());
            fiche.typepage = QString::fromUtf8(enfant.attribute("typepage").value());
            sommaire.m_fiches.append(fiche);
            if (!titreLu)
                ++sommaire.m_fichesAvantTitre;
        }
    }
    return sommaire;
}
