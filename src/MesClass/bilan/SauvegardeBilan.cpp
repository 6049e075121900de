#include "MesClass/bilan/SauvegardeBilan.h"

#include <algorithm>

#include <pugixml.hpp>

#include "MesClass/bilan/FeuilleBilan.h"
#include "MesClass/bilan/ItemFinal.h"
#include "MesClass/bilan/ItemTotal.h"
#include "MesClass/bilan/ListeBilans.h"
#include "MesClass/bilan/ListeDepuisFeuilles.h"
#include "kavel/DateHeure/DateHeure.h"
#include "kavel/fichier/XmlTexte.h"
#include "kavel/singleton/EventNames.h"
#include "platform/CoreServices.h"
#include "platform/DebugTrace.h"
#include "platform/StorageFolder.h"

using namespace Qt::StringLiterals;

namespace {
// A prefix that would reach outside the storage folder names no file of ours.
bool prefixeSur(const QString &prefixe)
{
    return prefixe.isEmpty() || StorageFolder::isBareName(prefixe);
}
} // namespace

bool SauvegardeBilan::enregistrer(const FeuilleBilan &feuille, const QString &prefixe,
                                  const QString &nomListe, const QString &nomOuvert,
                                  const ItemTotal *total, const ItemFinal *verdict)
{
    m_listeRecommencee = false;
    if (!prefixeSur(prefixe)) {
        DebugTrace::write(u"bilan non sauvegardé, nom refusé : "_s + prefixe);
        return false;
    }
    m_raisonEchec.clear();

    ListeBilans liste;
    int premierId = 0;
    if (m_fichier.existeFichier(nomListe)) {
        const std::optional<QString> texte = m_fichier.loadFichier(nomListe);
        pugi::xml_document document;
        if (texte && XmlTexte::lireData(document, texte->toUtf8())) {
            liste = ListeBilans::lire(*texte);
        } else if (m_fichier.mettreDeCote(nomListe)) {
            // A list made again from the sheets still stored, numbered above every sheet file:
            // the sheets the list kept aside names are never written over.
            m_listeRecommencee = true;
            liste = ListeDepuisFeuilles::reconstruire(CoreServices::storage(), prefixe);
            premierId = numeroApresFeuilles(prefixe);
        } else {
            m_raisonEchec = u"la liste des bilans est illisible"_s;
            return false;
        }
    }

    int id = std::max(liste.prochainId(), premierId);
    if (id > ListeBilans::idMax || liste.nomme(ListeBilans::idMax)) {
        // The numbers ran out at the top: numbered again from below, over no sheet file,
        // listed or not.
        id = liste.prochainId();
        const auto libre = [&](int n) {
            return !liste.nomme(n) && !m_fichier.existeFichier(ListeBilans::nomFeuille(prefixe, n));
        };
        while (id <= ListeBilans::idMax && !libre(id))
            ++id;
    }
    const QString nomFeuille = ListeBilans::nomFeuille(prefixe, id);
    if (id > ListeBilans::idMax || nomFeuille == nomOuvert) {
        DebugTrace::write(u"bilan non sauvegardé, il remplacerait "_s + nomFeuille);
        m_raisonEchec = u"plus aucun numéro de bilan n'est libre"_s;
        return false;
    }

    EntreeBilan entree = feuille.entreeListe(DateHeure::date(), DateHeure::heure());
    if (total)
        entree.points = EventNames::toInt(total->getTotal());
    if (verdict)
        entree.bilan = verdict->getText();
    const QList<int> anciens = liste.ajouter(entree, id);

    // The sheet first, then the list that names it, and only once both are stored the sheets
    // that fell off the list: a failed save leaves every stored file as it was.
    if (!m_fichier.saveFichier(nomFeuille,
                               feuille.texteSauvegarde(DateHeure::date(), DateHeure::heure()))) {
        m_raisonEchec = m_fichier.raisonEchec();
        return false;
    }
    if (!m_fichier.saveFichier(nomListe, liste.texte())) {
        m_raisonEchec = m_fichier.raisonEchec();
        // Named by no list, the new sheet would only take room.
        m_fichier.deleteFichier(nomFeuille);
        return false;
    }
    for (int ancien : anciens)
        m_fichier.deleteFichier(ListeBilans::nomFeuille(prefixe, ancien));
    return true;
}

int SauvegardeBilan::numeroApresFeuilles(const QString &prefixe)
{
    int suivant = 0;
    for (const QString &nom : CoreServices::storage().fileNames()) {
        if (!nom.startsWith(prefixe) || !nom.endsWith(u".xml"_s))
            continue;
        bool ok = false;
        const int numero = nom.mid(prefixe.size(), nom.size() - prefixe.size() - 4).toInt(&ok);
        if (ok && numero >= 0 && numero <= ListeBilans::idMax &&
            nom == ListeBilans::nomFeuille(prefixe, numero))
            suivant = std::max(suivant, numero + 1);
    }
    return suivant;
}
