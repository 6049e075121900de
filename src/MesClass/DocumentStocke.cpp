#include "MesClass/DocumentStocke.h"

#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/fichier/StoredText.h"
#include "platform/CoreServices.h"
#include "platform/DebugTrace.h"
#include "platform/StorageFolder.h"

QString DocumentStocke::nomDeCote(const QString &nom)
{
    QString base = nom;
    if (base.endsWith(QStringLiteral(".xml")))
        base.chop(4);
    return base + QStringLiteral("-illisible.xml");
}

QByteArray DocumentStocke::lire(const QString &nom,
                                const std::function<bool(const QByteArray &)> &estValide)
{
    StorageFolder &stockage = CoreServices::storage();
    if (!stockage.exists(nom))
        return {};
    const std::optional<QByteArray> octets = LoadSaveFichierUTF().loadOctets(nom);
    if (octets && estValide(*octets))
        return *octets;

    // The newest damaged copy is the one kept: an older one was already looked at, or never
    // will be.
    const std::optional<QByteArray> brut = stockage.read(nom, 2 + StoredText::maxBytes);
    const QString cote = nomDeCote(nom);
    if (brut && !stockage.writeAtomically(cote, *brut).has_value()) {
        stockage.remove(nom);
        DebugTrace::write(QStringLiteral("unreadable file kept aside, started again: ") + nom +
                          QStringLiteral(" -> ") + cote);
    } else {
        DebugTrace::write(QStringLiteral("unreadable file, started again: ") + nom);
    }
    return {};
}
