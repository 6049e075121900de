#include "MesClass/repetition/CommandeEnregistrement.h"

#include "MesClass/reglages/PaquetsConseilles.h"

#include "MesClass/repetition/CompteRebours.h"

#include <QFileInfo>
#include <QStorageInfo>

#include "platform/Clock.h"
#include "platform/CoreServices.h"
#include "platform/DebugTrace.h"
#include "platform/StorageFolder.h"
#include "platform/UiServices.h"
#include "platform/VoiceRecorder.h"

using namespace Qt::StringLiterals;

CommandeEnregistrement::CommandeEnregistrement(QObject *parent)
    : QObject(parent), m_dossier(CoreServices::storage())
{
    VoiceRecorder &micro = UiServices::voiceRecorder();
    connect(&micro, &VoiceRecorder::recorded, this,
            [this](const QString &chemin, qint64 ms) { enregistrementFini(chemin, ms); });
    connect(&micro, &VoiceRecorder::recordingFailed, this,
            [this](const QString &erreur) { enregistrementEchoue(erreur); });
    connect(&micro, &VoiceRecorder::playbackFinished, this, [this] { ecouteFinie(); });
    connect(&micro, &VoiceRecorder::playbackFailed, this,
            [this](const QString &erreur) { ecouteEchouee(erreur); });
}

// ------------------------------------------------------------------ recording

void CommandeEnregistrement::verifierMicro()
{
    VoiceRecorder &micro = UiServices::voiceRecorder();
    const QString toutefois = u" Vous pouvez quand même tirer une fiche et vous chronométrer."_s;
    QString raison;
    switch (micro.availability()) {
    case VoiceRecorder::Availability::Available:
        break;
    case VoiceRecorder::Availability::Asking:
        raison = u"Autorisez l'application à utiliser le micro pour vous enregistrer."_s;
        if (!m_accesDemande) {
            m_accesDemande = true;
            micro.requestAccess();
        }
        break;
    case VoiceRecorder::Availability::NoMicrophone:
        raison = u"Enregistrement impossible : aucun micro n'est branché ou reconnu sur cet "
                 u"appareil."_s +
                 toutefois;
        break;
    case VoiceRecorder::Availability::AccessRefused:
        raison = u"Enregistrement impossible : l'accès au micro a été refusé. Autorisez-le dans "
                 u"les réglages de l'appareil pour vous enregistrer."_s +
                 toutefois;
        break;
    case VoiceRecorder::Availability::Unsupported:
        raison = u"Enregistrement impossible : cet appareil ne sait pas enregistrer le son au "
                 u"format de l'application."_s +
                 PaquetsConseilles::pourEnregistrer() + toutefois;
        break;
    }
    if (raison == m_raisonSansMicro && !raison.isEmpty())
        return;
    if (raison != m_raisonSansMicro)
        DebugTrace::write(u"micro: "_s + (raison.isEmpty() ? u"disponible"_s : raison));
    m_raisonSansMicro = raison;
    emit microChange();
}

void CommandeEnregistrement::demarrer(const QString &cle)
{
    QString raison;
    const std::optional<QString> chemin = m_dossier.cheminEnCours(&raison);
    if (!chemin) {
        emit etat(u"Enregistrement impossible : "_s + raison + u"."_s);
        return;
    }
    m_dossier.nettoyer();
    m_cleEnregistree = cle;
    m_momentEnregistre = CoreServices::clock().localDateTime();
    if (!UiServices::voiceRecorder().startRecording(*chemin)) {
        DebugTrace::write(u"enregistrement refusé par le micro: "_s + *chemin);
        emit etat(u"L'enregistrement n'a pas pu démarrer."_s);
        return;
    }
    m_enregistrement = true;
    emit enregistrementChange();
    emit etat(u"Enregistrement en cours…"_s);
}

void CommandeEnregistrement::arreter()
{
    if (m_enregistrement)
        UiServices::voiceRecorder().stopRecording();
}

void CommandeEnregistrement::enregistrementFini(const QString &chemin, qint64 dureeMs)
{
    if (!m_enregistrement)
        return;
    m_enregistrement = false;
    emit enregistrementChange();
    // A file that holds no sound (the microphone sent nothing) is no recording to keep.
    if (dureeMs <= 0 || QFileInfo(chemin).size() < DossierEnregistrements::tailleMinimale) {
        DebugTrace::write(u"enregistrement vide: "_s + QString::number(dureeMs) + u" ms, "_s +
                          QString::number(QFileInfo(chemin).size()) + u" octets"_s);
        m_dossier.nettoyer();
        emit etat(u"Rien n'a été enregistré : le micro n'a transmis aucun son. Vérifiez qu'il "
                  u"est branché et qu'aucune autre application ne l'utilise."_s);
        return;
    }
    QString raison;
    const std::optional<DossierEnregistrements::Enregistrement> garde =
        m_dossier.garder(m_cleEnregistree, m_momentEnregistre, &raison);
    if (!garde) {
        emit etat(messageNonGarde(raison));
        return;
    }
    DebugTrace::write(u"enregistrement gardé: "_s + QFileInfo(garde->chemin).fileName() + u" ("_s +
                      QString::number(dureeMs) + u" ms) depuis "_s + QFileInfo(chemin).fileName());
    emit etat(u"Enregistrement gardé ("_s +
              CompteRebours::minutesSecondes(int((dureeMs + 500) / 1000)) +
              u"). Touchez « Écouter » pour vous réécouter."_s);
    emit listeChange();
}

void CommandeEnregistrement::enregistrementEchoue(const QString &erreur)
{
    if (!m_enregistrement)
        return;
    m_enregistrement = false;
    emit enregistrementChange();
    m_dossier.nettoyer();
    DebugTrace::write(u"enregistrement échoué: "_s + erreur);
    // The recorder's own words are not the user's: the disk is looked at to tell which it was.
    const std::optional<QString> ici = m_dossier.dossier();
    const QStorageInfo disque(ici.value_or(CoreServices::storage().path()));
    const bool plein = disque.isValid() && disque.bytesAvailable() < espaceMinimal;
    emit etat(u"L'enregistrement a échoué : "_s +
              (plein ? StorageFolder::noSpaceReason() : u"le micro s'est arrêté"_s) + u"."_s);
}

QString CommandeEnregistrement::messageNonGarde(const QString &raison)
{
    return u"L'enregistrement n'a pas pu être gardé : "_s + raison + u"."_s;
}

// ------------------------------------------------------------------ playback

void CommandeEnregistrement::ecouter(const QString &chemin)
{
    if (m_enregistrement)
        return;
    arreterEcoute();
    m_cheminEcoute = chemin;
    emit ecouteChange();
    emit etat(u"Écoute en cours…"_s);
    UiServices::voiceRecorder().play(chemin);
}

void CommandeEnregistrement::arreterEcoute()
{
    if (m_cheminEcoute.isEmpty())
        return;
    m_cheminEcoute.clear();
    UiServices::voiceRecorder().stopPlaying();
    emit ecouteChange();
    emit etat(QString());
}

void CommandeEnregistrement::ecouteFinie()
{
    if (m_cheminEcoute.isEmpty())
        return;
    DebugTrace::write(u"écoute finie: "_s + QFileInfo(m_cheminEcoute).fileName());
    m_cheminEcoute.clear();
    emit ecouteChange();
    emit etat(QString());
}

void CommandeEnregistrement::ecouteEchouee(const QString &erreur)
{
    if (m_cheminEcoute.isEmpty())
        return;
    DebugTrace::write(u"enregistrement illisible: "_s + QFileInfo(m_cheminEcoute).fileName() +
                      u" ("_s + erreur + u")"_s);
    m_illisibles.insert(m_cheminEcoute);
    m_cheminEcoute.clear();
    emit ecouteChange();
    emit listeChange();
    emit etat(u"Cet enregistrement est illisible : il n'est plus proposé."_s);
}

// ------------------------------------------------------------------ recordings

QList<DossierEnregistrements::Enregistrement>
CommandeEnregistrement::liste(const QString &cle) const
{
    QList<DossierEnregistrements::Enregistrement> liste;
    for (const DossierEnregistrements::Enregistrement &e : m_dossier.liste(cle))
        if (!m_illisibles.contains(e.chemin))
            liste.append(e);
    return liste;
}

void CommandeEnregistrement::supprimer(const DossierEnregistrements::Enregistrement &e)
{
    if (m_cheminEcoute == e.chemin)
        arreterEcoute();
    if (!m_dossier.supprimer(e))
        DebugTrace::write(u"enregistrement non supprimé: "_s + e.chemin);
    emit listeChange();
}

void CommandeEnregistrement::quitter()
{
    VoiceRecorder &micro = UiServices::voiceRecorder();
    arreterEcoute();
    if (!m_enregistrement)
        return;
    // The answer being recorded is the candidate's: it is kept once the file is complete,
    // after the page is gone.
    m_enregistrement = false;
    auto *garde = new QObject(&micro);
    const QString cle = m_cleEnregistree;
    const QDateTime moment = m_momentEnregistre;
    connect(&micro, &VoiceRecorder::recorded, garde, [garde, cle, moment] {
        DossierEnregistrements(CoreServices::storage()).garder(cle, moment);
        garde->deleteLater();
    });
    connect(&micro, &VoiceRecorder::recordingFailed, garde, [garde] {
        DossierEnregistrements(CoreServices::storage()).nettoyer();
        garde->deleteLater();
    });
    micro.stopRecording();
}
