#include "MesClass/bilan/RepriseFeuilles.h"

#include "MesClass/bilan/ListeBilans.h"
#include "MesClass/bilan/ListeDepuisFeuilles.h"
#include "kavel/fichier/StoredText.h"
#include "kavel/fichier/XmlTexte.h"
#include "platform/DebugTrace.h"
#include "platform/StorageFolder.h"

#include <QFileInfo>

#include <algorithm>
#include <map>

#include <pugixml.hpp>

using namespace Qt::StringLiterals;

int RepriseFeuilles::reprendre(StorageFolder &stockage, const QString &prefixe)
{
    const QString nomListe = ListeBilans::nomListe(prefixe);
    // No list: none was ever saved, or a reset removed it; a damaged one is the sheet page's.
    if (stockage.entry(nomListe) != StorageFolder::Entry::RegularFile)
        return 0;
    const std::optional<QByteArray> octets =
        stockage.read(nomListe, StorageFolder::storedTextLimit);
    const std::optional<QString> texte = octets ? StoredText::decode(*octets) : std::nullopt;
    pugi::xml_document document;
    if (!texte || !XmlTexte::lireData(document, texte->toUtf8()))
        return 0;
    ListeBilans liste = ListeBilans::lire(*texte);
    const QDateTime dateListe = QFileInfo(stockage.filePath(nomListe)).lastModified();

    // A stopped save numbers its sheet above every listed one; numbers taken again from below
    // (the last one was listed) are never a sheet to take back.
    int plusHaut = -1;
    for (const EntreeBilan &entree : liste.entrees())
        plusHaut = std::max(plusHaut, entree.id);
    std::map<int, EntreeBilan> reprises;
    for (const QString &nom : stockage.fileNames()) {
        const std::optional<int> id = ListeDepuisFeuilles::numero(prefixe, nom);
        if (!id || *id <= plusHaut || stockage.entry(nom) != StorageFolder::Entry::RegularFile ||
            QFileInfo(stockage.filePath(nom)).lastModified() <= dateListe)
            continue;
        if (const std::optional<EntreeBilan> entree =
                ListeDepuisFeuilles::entree(stockage, prefixe, *id))
            reprises[*id] = *entree;
    }
    if (reprises.empty())
        return 0;

    // Listed as the stopped save would have listed them: the oldest entries past ten go, and
    // with them their files, once the list is stored.
    QList<int> anciens;
    for (const auto &[id, entree] : reprises)
        anciens += liste.ajouter(entree, id);
    const std::optional<QByteArray> texteListe = StoredText::encode(liste.texte());
    if (!texteListe)
        return 0;
    if (const std::optional<QString> erreur = stockage.writeAtomically(nomListe, *texteListe)) {
        DebugTrace::write(u"bilans non repris dans la liste : "_s + *erreur);
        return 0;
    }
    for (int ancien : anciens) {
        // A sheet taken back and already past ten stays a file, as before.
        if (reprises.count(ancien) == 0)
            stockage.remove(ListeBilans::nomFeuille(prefixe, ancien));
    }
    for (const auto &[id, entree] : reprises)
        DebugTrace::write(u"bilan repris dans la liste : "_s +
                          ListeBilans::nomFeuille(prefixe, id));
    return int(reprises.size());
}
