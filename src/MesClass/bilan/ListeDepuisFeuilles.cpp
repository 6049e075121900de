#include "MesClass/bilan/ListeDepuisFeuilles.h"

#include "MesClass/bilan/FeuilleBilan.h"
#include "kavel/fichier/StoredText.h"
#include "platform/StorageFolder.h"

#include <QRegularExpression>

#include <map>

using namespace Qt::StringLiterals;

ListeBilans ListeDepuisFeuilles::reconstruire(StorageFolder &stockage, const QString &prefixe)
{
    const QRegularExpression forme(u"^"_s + QRegularExpression::escape(prefixe) +
                                   u"([0-9]{1,6})\\.xml$"_s);
    static const QRegularExpression ligne(u"Sauvegarde du ([^<]*) à ([^<:]*):"_s);
    std::map<int, EntreeBilan> trouvees;
    for (const QString &nom : stockage.fileNames()) {
        const QRegularExpressionMatch numero = forme.match(nom);
        if (!numero.hasMatch())
            continue;
        const int id = numero.captured(1).toInt();
        if (id > ListeBilans::idMax || nom != ListeBilans::nomFeuille(prefixe, id))
            continue;
        const std::optional<QByteArray> octets = stockage.read(nom, StorageFolder::storedTextLimit);
        const std::optional<QString> texte = octets ? StoredText::decode(*octets) : std::nullopt;
        if (!texte)
            continue;
        const FeuilleBilan feuille = FeuilleBilan::lire(texte->toUtf8());
        if (!feuille.estValide())
            continue;
        const QRegularExpressionMatch quand = ligne.match(*texte);
        trouvees[id] = feuille.entreeListe(quand.captured(1), quand.captured(2));
    }
    // Oldest first; beyond ten, the older sheets stay as files, unlisted, as they were.
    ListeBilans liste;
    for (const auto &[id, entree] : trouvees)
        liste.ajouter(entree, id);
    return liste;
}
