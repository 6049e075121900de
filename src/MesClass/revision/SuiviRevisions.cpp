#include "MesClass/revision/SuiviRevisions.h"

#include "MesClass/ecrit/DocumentStocke.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"

#include <mutex>
#include <system_error>

namespace {
std::mutex &verrou()
{
    static std::mutex m;
    return m;
}

QString nom()
{
    return QString::fromLatin1(CarnetRevisions::nomFichier);
}

QByteArray lireOctetsSansVerrou(QString *message)
{
    LoadSaveFichierUTF fichier;
    const bool existait = fichier.existeFichier(nom());
    const QByteArray octets = DocumentStocke::lire(nom(), CarnetRevisions::estValide);
    // Read but no longer there: it was damaged and kept aside.
    if (message && existait && octets.isEmpty() && !fichier.existeFichier(nom()))
        *message = SuiviRevisions::messageMisDeCote();
    return octets;
}

CarnetRevisions lireSansVerrou(QString *message)
{
    return CarnetRevisions::lireOctets(lireOctetsSansVerrou(message));
}

QString ecrire(const CarnetRevisions &carnet, QString message)
{
    if (!DocumentStocke::peutEcrire(nom()))
        return SuiviRevisions::messageEchec(
            QStringLiteral("le fichier du suivi des révisions est illisible"));
    LoadSaveFichierUTF fichier;
    if (!fichier.saveOctets(nom(), carnet.octets()))
        return SuiviRevisions::messageEchec(fichier.raisonEchec());
    return message;
}
} // namespace

CarnetRevisions SuiviRevisions::lire(QString *message)
{
    const std::lock_guard<std::mutex> garde(verrou());
    return lireSansVerrou(message);
}

CarnetRevisions SuiviRevisions::lireEtats(QString *message)
{
    const std::lock_guard<std::mutex> garde(verrou());
    return CarnetRevisions::lireEtats(lireOctetsSansVerrou(message));
}

QString SuiviRevisions::enregistrer(const QList<Reponse> &reponses, const QDate &jour)
{
    if (reponses.isEmpty())
        return {};
    const std::lock_guard<std::mutex> garde(verrou());
    QString message;
    CarnetRevisions carnet = lireSansVerrou(&message);
    for (const Reponse &reponse : reponses)
        carnet.noter(reponse.id, reponse.note, jour);
    return ecrire(carnet, message);
}

std::future<QString> SuiviRevisions::enregistrerEnFond(QList<Reponse> reponses, const QDate &jour)
{
    auto tache = [reponses = std::move(reponses), jour] { return enregistrer(reponses, jour); };
    try {
        return std::async(std::launch::async, tache);
    } catch (const std::system_error &) {
        std::promise<QString> fait;
        fait.set_value(tache());
        return fait.get_future();
    }
}

QString SuiviRevisions::corriger(const QString &id, ModeleFsrs::Note note, const QDate &jour)
{
    const std::lock_guard<std::mutex> garde(verrou());
    QString message;
    CarnetRevisions carnet = lireSansVerrou(&message);
    if (!carnet.corriger(id, note, jour))
        return message;
    return ecrire(carnet, message);
}

QString SuiviRevisions::messageMisDeCote()
{
    return QStringLiteral("Le suivi des révisions était abîmé ; il a été mis de côté et "
                          "recommencé.");
}

QString SuiviRevisions::messageEchec(const QString &raison)
{
    return QStringLiteral("Les révisions n'ont pas pu être enregistrées : ") + raison +
           QLatin1Char('.');
}
