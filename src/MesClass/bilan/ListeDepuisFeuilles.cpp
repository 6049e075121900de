#include "MesClass/bilan/ListeDepuisFeuilles.h"

#include "MesClass/bilan/FeuilleBilan.h"
#include "kavel/fichier/StoredText.h"
#include "platform/StorageFolder.h"

#include <QRegularExpression>

#include <map>

using namespace Qt::StringLiterals;

std::optional<int> ListeDepuisFeuilles::numero(const QString &prefixe, const QString &nom)
{
    const QRegularExpression forme(u"^"_s + QRegularExpression::escape(prefixe) +
                                   u"([0-9]{1,6})\\.xml$"_s);
    const QRegularExpressionMatch trouve = forme.match(nom);
    if (!trouve.hasMatch())
        return std::nullopt;
    const int id = trouve.captured(1).toInt();
    if (id > ListeBilans::idMax || nom != ListeBilans::nomFeuille(prefixe, id))
        return std::nullopt;
    return id;
}

std::optional<EntreeBilan> ListeDepuisFeuilles::entree(StorageFolder &stockage,
                                                       const QString &prefixe, int id)
{
    static const QRegularExpression ligne(u"Sauvegarde du ([^<]*) à ([^<:]*):"_s);
    const std::optional<QByteArray> octets =
        stockage.read(ListeBilans::nomFeuille(prefixe, id), StorageFolder::storedTextLimit);
    const std::optional<QString> texte = octets ? StoredText::decode(*octets) : std::nullopt;
    if (!texte)
        return std::nullopt;
    const FeuilleBilan feuille = FeuilleBilan::lire(texte->toUtf8());
    if (!feuille.estValide())
        return std::nullopt;
    const QRegularExpressionMatch quand = ligne.match(*texte);
    EntreeBilan trouvee = feuille.entreeListe(quand.captured(1), quand.captured(2));
    trouvee.id = id;
    return trouvee;
}

ListeBilans ListeDepuisFeuilles::reconstruire(StorageFolder &stockage, const QString &prefixe)
{
    std::map<int, EntreeBilan> trouvees;
    for (const QString &nom : stockage.fileNames()) {
        const std::optional<int> id = numero(prefixe, nom);
        if (!id)
            continue;
        if (const std::optional<EntreeBilan> lue = entree(stockage, prefixe, *id))
            trouvees[*id] = *lue;
    }
    // Oldest first; beyond ten, the older sheets stay as files, unlisted, as they were.
    ListeBilans liste;
    for (const auto &[id, entree] : trouvees)
        liste.ajouter(entree, id);
    return liste;
}
