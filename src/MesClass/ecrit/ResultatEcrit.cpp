#include "MesClass/ecrit/ResultatEcrit.h"

#include "MesClass/apprendre/PageErreurs.h"
#include "MesClass/ecrit/DocumentStocke.h"
#include "MesClass/ecrit/FichierErreurs.h"
#include "kavel/fichier/XmlTexte.h"
#include "platform/DebugTrace.h"
#include "tondra/egalite/StringEgalite.h"

#include <system_error>

#include <pugixml.hpp>

ReponsesAdmises ResultatEcrit::admisesStockees()
{
    return ReponsesAdmises::lireOctets(DocumentStocke::lire(
        QString::fromLatin1(ReponsesAdmises::nomFichier), [](const QByteArray &octets) {
            pugi::xml_document document;
            return XmlTexte::lireData(document, octets);
        }));
}

void ResultatEcrit::lireAdmises()
{
    m_admises = admisesStockees();
}

bool ResultatEcrit::estJuste(StringEgalite &egalite, const QString &tapee, const QString &attendue,
                             const QString &solution, bool nan, const QString &question) const
{
    return StringEgalite::estJuste(egalite, tapee, attendue, solution, nan, question) ||
           m_admises.estAdmise(question, tapee);
}

QString ResultatEcrit::admettre(const QString &question, const QString &tapee)
{
    const QString nomAdmises = QString::fromLatin1(ReponsesAdmises::nomFichier);
    QString raison;
    if (!DocumentStocke::peutEcrire(nomAdmises))
        raison = QStringLiteral("le fichier des réponses comptées justes est illisible");
    else if (!m_admises.ajouter(question, tapee))
        raison = QStringLiteral("elle est trop longue pour être retenue");
    else if (!m_fichier.saveOctets(nomAdmises, m_admises.octets()))
        raison = m_fichier.raisonEchec();
    // Not stored: the claims in hand go back to what is.
    if (!raison.isEmpty())
        lireAdmises();
    return raison;
}

std::pair<bool, QString> ResultatEcrit::retirerErreur(const QString &id)
{
    const QString nomSuivi = QString::fromLatin1(SuiviErreurs::nomFichier);
    if (!m_fichier.existeFichier(fichierErreurs))
        return {false, {}};
    const std::optional<QByteArray> lu = m_fichier.loadOctets(fichierErreurs);
    FichierErreurs erreurs = FichierErreurs::lireOctets(lu.value_or(QByteArray()));
    if (!lu || !erreurs.estLisible())
        return {false, messageEchecErreurs(QStringLiteral("le fichier des erreurs est illisible"))};
    if (!erreurs.contient(id))
        return {false, {}};
    SuiviErreurs suivi = SuiviErreurs::lireOctets(PageErreurs::lireSuivi());
    suivi.retirer(erreurs, id);
    if (!m_fichier.saveOctets(fichierErreurs, erreurs.octets()))
        return {false, messageEchecErreurs(m_fichier.raisonEchec())};
    if (DocumentStocke::peutEcrire(nomSuivi) && !m_fichier.saveOctets(nomSuivi, suivi.octets()))
        return {true, messageEchecSuivi(m_fichier.raisonEchec())};
    return {true, {}};
}

QString ResultatEcrit::messageAdmissionImpossible(const QString &raison)
{
    return QStringLiteral("La réponse n'a pas pu être comptée comme juste : ") + raison +
           QLatin1Char('.');
}

QString ResultatEcrit::messageEchecErreurs(const QString &raison)
{
    return QStringLiteral("Les erreurs n'ont pas pu être enregistrées : ") + raison +
           QLatin1Char('.');
}

QString ResultatEcrit::messageEchecSuivi(const QString &raison)
{
    return QStringLiteral("Le suivi de vos erreurs n'a pas pu être enregistré : ") + raison +
           QLatin1Char('.');
}

QString ResultatEcrit::messageErreursMisesDeCote()
{
    return QStringLiteral("Le fichier des erreurs était abîmé ; il a été mis de côté et "
                          "recommencé.");
}

std::future<std::pair<bool, QString>>
ResultatEcrit::enregistrerErreurs(QList<SuiviErreurs::Resultat> resultats, bool enregistrerFausses)
{
    // The rows were read by the caller; reading, merging and writing the files, which touch no
    // widget, go to the other thread.
    // Gives whether a file changed and what the user must be told, empty when all went well.
    auto ecrire = [resultats = std::move(resultats),
                   enregistrerFausses]() -> std::pair<bool, QString> {
        LoadSaveFichierUTF fichier;
        // Read once: the reader itself tells whether the stored text was a mistakes file.
        const bool existe = fichier.existeFichier(fichierErreurs);
        const std::optional<QByteArray> luOuRien =
            existe ? fichier.loadOctets(fichierErreurs) : std::optional<QByteArray>();
        const QByteArray lu = luOuRien.value_or(QByteArray());
        FichierErreurs erreurs = FichierErreurs::lireOctets(lu);
        QString message;
        if (existe && (!luOuRien || !erreurs.estLisible())) {
            DebugTrace::write(QStringLiteral("unreadable mistakes file, started again: ") +
                              fichierErreurs);
            if (!fichier.mettreDeCote(fichierErreurs))
                return {false, messageEchecErreurs(
                                   QStringLiteral("le fichier des erreurs est illisible"))};
            message = messageErreursMisesDeCote();
        }
        const QString nomSuivi = QString::fromLatin1(SuiviErreurs::nomFichier);
        const QByteArray suiviLu = PageErreurs::lireSuivi();
        SuiviErreurs suivi = SuiviErreurs::lireOctets(suiviLu);
        suivi.appliquer(erreurs, resultats, enregistrerFausses);

        bool change = false;
        const QByteArray octetsErreurs = erreurs.octets();
        // No file and no mistake: nothing to write.
        const bool aEcrire =
            (!existe || octetsErreurs != lu) && (existe || !erreurs.entrees().isEmpty());
        auto ecrireErreurs = [&] {
            if (!aEcrire)
                return false;
            if (fichier.saveOctets(fichierErreurs, octetsErreurs))
                return true;
            message = messageEchecErreurs(fichier.raisonEchec());
            return false;
        };
        const QByteArray octetsSuivi = suivi.octets();
        if (octetsSuivi != suiviLu && (!suiviLu.isEmpty() || !erreurs.entrees().isEmpty()) &&
            DocumentStocke::peutEcrire(nomSuivi)) {
            // The follow-up is written beside the mistakes, the two waits overlapping.
            // Gives why the follow-up could not be stored, empty when it was.
            std::future<QString> suiviEcrit;
            auto ecrireSuivi = [nomSuivi, octetsSuivi]() -> QString {
                LoadSaveFichierUTF suiviFichier;
                if (suiviFichier.saveOctets(nomSuivi, octetsSuivi))
                    return {};
                const QString raison = suiviFichier.raisonEchec();
                return raison.isEmpty() ? QStringLiteral("erreur inconnue") : raison;
            };
            QString raisonSuivi;
            try {
                suiviEcrit = std::async(std::launch::async, ecrireSuivi);
            } catch (const std::system_error &) {
                raisonSuivi = ecrireSuivi();
            }
            change = ecrireErreurs() || change;
            if (suiviEcrit.valid())
                raisonSuivi = suiviEcrit.get();
            change = raisonSuivi.isEmpty() || change;
            // One message at a time: the mistakes' failure already says the disk refused.
            if (!raisonSuivi.isEmpty() && message.isEmpty())
                message = messageEchecSuivi(raisonSuivi);
            return {change, message};
        }
        change = ecrireErreurs() || change;
        return {change, message};
    };
    try {
        return std::async(std::launch::async, ecrire);
    } catch (const std::system_error &) {
        // No thread to be had: written here, then.
        std::promise<std::pair<bool, QString>> fait;
        fait.set_value(ecrire());
        return fait.get_future();
    }
}

std::future<QString> ResultatEcrit::enregistrerMemoire(QList<SuiviRevisions::Reponse> reponses,
                                                       const QDate &jour)
{
    return SuiviRevisions::enregistrerEnFond(std::move(reponses), jour);
}

QString ResultatEcrit::memoireAdmise(const QString &id, const QDate &jour)
{
    return SuiviRevisions::corriger(id, ModeleFsrs::Difficile, jour);
}
