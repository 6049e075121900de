#include "MesClass/ecrit/AvisMiseDeCote.h"

#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSet>
#include <QStringList>

#include <mutex>

namespace {
std::mutex verrou;
QSet<QString> &dits()
{
    static QSet<QString> noms;
    return noms;
}
} // namespace

QString AvisMiseDeCote::message(const QString &nomFichier)
{
    QString quoi;
    if (nomFichier == QLatin1String("sauvSuiviErreurs.xml"))
        quoi = QStringLiteral("Le suivi de vos erreurs était abîmé ; il a été mis de côté");
    else if (nomFichier == QLatin1String("sauvProgres.xml"))
        quoi = QStringLiteral("Le journal de vos progrès était abîmé ; il a été mis de côté");
    else if (nomFichier == QLatin1String("sauvReponsesAdmises.xml"))
        quoi = QStringLiteral("La liste des réponses que vous avez fait admettre était abîmée ; "
                              "elle a été mise de côté");
    else if (nomFichier == QLatin1String("sauvRepetitions.xml"))
        quoi = QStringLiteral("Le suivi de vos répétitions était abîmé ; il a été mis de côté");
    else if (nomFichier == QLatin1String("reglages.xml"))
        quoi = QStringLiteral("Le fichier des réglages était abîmé ; il a été mis de côté");
    else
        quoi = QStringLiteral("Le fichier %1 était abîmé ; il a été mis de côté").arg(nomFichier);
    return quoi + QStringLiteral(" et recommencé.");
}

bool AvisMiseDeCote::estDit(const QString &nomFichier)
{
    static const QStringList noms = {
        QStringLiteral("sauvSuiviErreurs.xml"), QStringLiteral("sauvProgres.xml"),
        QStringLiteral("sauvReponsesAdmises.xml"), QStringLiteral("sauvRepetitions.xml"),
        QStringLiteral("reglages.xml")};
    return noms.contains(nomFichier);
}

void AvisMiseDeCote::signaler(const QString &nomFichier)
{
    // The other files' readers tell it on their own page.
    if (!estDit(nomFichier))
        return;
    {
        const std::lock_guard<std::mutex> garde(verrou);
        if (dits().contains(nomFichier))
            return;
        dits().insert(nomFichier);
    }
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    const QString texte = message(nomFichier);
    // Queued: the channel and the pages live on the event thread.
    QMetaObject::invokeMethod(
        application,
        [texte] {
            MonSingleton::getInstance()->dispatcherEvenement.dispatch(EventNames::fichierMisDeCote,
                                                                      texte);
        },
        Qt::QueuedConnection);
}

void AvisMiseDeCote::oublier()
{
    const std::lock_guard<std::mutex> garde(verrou);
    dits().clear();
}
