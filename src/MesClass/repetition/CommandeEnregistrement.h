#pragma once

#include "MesClass/repetition/DossierEnregistrements.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

/// @brief The rehearsal's recording and playback: checks the microphone, records an answer
/// into the recordings folder, plays one back, deletes one. It says what happened through
/// `etat` and leaves the page to show it.
class CommandeEnregistrement final : public QObject
{
    Q_OBJECT
public:
    /// Below this much room left, a recording that stopped is taken to have filled the disk.
    static constexpr qint64 espaceMinimal = 1024 * 1024;

    explicit CommandeEnregistrement(QObject *parent = nullptr);

    /// The message when a finished recording could not be kept.
    static QString messageNonGarde(const QString &raison);

    /// Why recording is not possible, or empty.
    QString raisonSansMicro() const { return m_raisonSansMicro; }
    bool enregistre() const { return m_enregistrement; }
    bool ecouteEnCours() const { return !m_cheminEcoute.isEmpty(); }

    /// Asks the microphone whether it can record (and for access the first time).
    void verifierMicro();
    /// Records the answer to the card `cle` until `arreter`.
    void demarrer(const QString &cle);
    void arreter();
    void ecouter(const QString &chemin);
    void arreterEcoute();

    /// The card's recordings, newest first, without those found unreadable.
    QList<DossierEnregistrements::Enregistrement> liste(const QString &cle) const;
    void supprimer(const DossierEnregistrements::Enregistrement &enregistrement);

    /// The page is leaving: playback stops, a recording under way is kept once complete.
    void quitter();

signals:
    /// What just happened, to tell the candidate (empty: nothing to tell).
    void etat(const QString &texte);
    void microChange();
    void enregistrementChange();
    void ecouteChange();
    void listeChange();

private:
    void enregistrementFini(const QString &chemin, qint64 dureeMs);
    void enregistrementEchoue(const QString &erreur);
    void ecouteFinie();
    void ecouteEchouee(const QString &erreur);

    DossierEnregistrements m_dossier;
    bool m_enregistrement = false;
    QString m_cleEnregistree;
    QDateTime m_momentEnregistre;
    bool m_accesDemande = false;
    QString m_raisonSansMicro;
    QString m_cheminEcoute;
    QSet<QString> m_illisibles;
};
