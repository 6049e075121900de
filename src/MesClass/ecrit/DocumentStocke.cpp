#include "MesClass/ecrit/DocumentStocke.h"

#include "MesClass/ecrit/AvisMiseDeCote.h"

#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "platform/CoreServices.h"
#include "platform/DebugTrace.h"
#include "platform/StorageFolder.h"

#include <QSet>

#include <mutex>

namespace {
// Read on the event thread and on the marking's own thread.
std::mutex verrouBloques;
QSet<QString> &bloques()
{
    static QSet<QString> noms;
    return noms;
}
} // namespace

bool DocumentStocke::peutEcrire(const QString &nom)
{
    const std::lock_guard<std::mutex> garde(verrouBloques);
    return !bloques().contains(nom);
}

void DocumentStocke::oublierBlocages()
{
    const std::lock_guard<std::mutex> garde(verrouBloques);
    bloques().clear();
}

QString DocumentStocke::nomDeCote(const QString &nom)
{
    return StorageFolder::asideName(nom, 1);
}

QByteArray DocumentStocke::lire(const QString &nom,
                                const std::function<bool(const QByteArray &)> &estValide)
{
    LoadSaveFichierUTF fichier;
    if (!fichier.existeFichier(nom))
        return {};
    const std::optional<QByteArray> octets = fichier.loadOctets(nom);
    if (octets && estValide(*octets))
        return *octets;
    // Kept aside under a name of its own (an older copy kept aside is not written over).
    if (fichier.mettreDeCote(nom)) {
        DebugTrace::write(QStringLiteral("unreadable file kept aside, started again: ") + nom);
        AvisMiseDeCote::signaler(nom);
    } else {
        DebugTrace::write(QStringLiteral("unreadable file that could not be kept aside: ") + nom);
        const std::lock_guard<std::mutex> garde(verrouBloques);
        bloques().insert(nom);
    }
    return {};
}
