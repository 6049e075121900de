#pragma once

#include "kavel/ExtendsClass/ExtendsClass.h"

#include "MesClass/repetition/CommandeEnregistrement.h"
#include "MesClass/repetition/DossierEnregistrements.h"
#include "MesClass/repetition/FichierRepetitions.h"
#include "MesClass/repetition/PhaseRepetition.h"
#include "MesClass/examen/TirageFiche.h"

#include <QList>
#include <QPointer>

#include <optional>

class AffichageFiche;
class DemandeConfirmation;
class BaremeRepetition;
class BoutonCouleur;
class CompteRepetition;
class Label;
class LignesEnregistrements;
class LignesEtat;
class ScrollView;
class SectionEnregistrements;
class Timer;

/// @brief Rehearsing a spoken phase aloud (the oral card or the theme): "Tirer une fiche" draws
/// a card at random and starts the phase's countdown; "Enregistrer" records the answer until the
/// countdown ends, "Écouter" plays it back and "Voir la fiche" opens the card's text. The
/// candidate then marks themselves on the examiner's scale. Marks and the chosen countdown are
/// kept in `sauvRepetitions.xml`, the last three recordings of each card in "enregistrements".
///
/// Opened on a card (the mock exam), it shows that card with its countdown running.
class PageRepetition final : public ExtendsClass
{
    Q_OBJECT
public:
    /// `resume`: "Voir la fiche" opens the summary card of the oral.
    explicit PageRepetition(const PhaseRepetition &phase, int numeroFiche = 0, bool resume = false,
                            TirageFiche::Hasard hasard = {});
    ~PageRepetition() override;

    const PhaseRepetition &phase() const { return m_phase; }
    /// The card shown, 0 before the first draw.
    int fiche() const { return m_fiche; }
    /// Seconds left on the countdown (the whole time when it is not running).
    int secondesRestantes() const;
    bool compteEnCours() const;
    /// The countdown shows red: its last 30 seconds and its end.
    bool compteEnRouge() const;
    /// Why recording is not possible, or empty.
    QString raisonSansMicro() const;
    /// The last line telling what happened (recording kept, playback failed...).
    QString etat() const;
    std::optional<FichierRepetitions::Note> derniereNote() const;
    /// The shown card's recordings, newest first, without those found unreadable.
    QList<DossierEnregistrements::Enregistrement> enregistrements() const;
    bool enregistre() const;

    /// Draws a card other than the one shown and starts its countdown.
    void tirerFiche();
    /// Shows a card (1 to the phase's number of cards) and starts its countdown.
    void montrerFiche(int numero);
    /// Within a mock exam: the countdown is the exam phase's, ending at `finMs` on the
    /// injected clock; no other card is drawn and the stored time is neither used nor changed.
    void suivreEpreuve(qint64 finMs);
    bool suitEpreuve() const;

    QPointer<BoutonCouleur> boutonTirer;
    QPointer<BoutonCouleur> boutonEnregistrer;
    QPointer<BoutonCouleur> boutonEcouter;
    QPointer<BoutonCouleur> boutonVoirFiche;
    QPointer<BoutonCouleur> boutonMoins;
    QPointer<BoutonCouleur> boutonPlus;
    /// One per step of the scale, best first.
    QList<BoutonCouleur *> boutonsNote;
    /// Per shown recording: its "Écouter" and "Supprimer".
    QList<BoutonCouleur *> boutonsEcouterEnregistrement;
    QList<BoutonCouleur *> boutonsSupprimerEnregistrement;
    Label *compteur = nullptr;
    /// "Durée : 5 min", between "−" and "+".
    Label *texteDuree() const;
    QPointer<ScrollView> scrollView;

    /// Escape and the back zone close the question on screen, else leave.
    void demanderRetour() override;

protected:
    void quitterPage() override;

private:
    void construire();
    /// Places everything top to bottom; while frozen, only once the outermost change is done.
    void disposer();
    void geler();
    void degeler();
    void afficherFiche();
    void questionChargee(int numero, const QByteArray &data);
    void compteTermine();
    void changerDuree(int pas);

    void verifierMicro();
    void afficherMicro();
    void basculerEnregistrement();
    void ecouterDernier();
    void noter(const QString &code);
    void afficherNote();
    void listerEnregistrements();
    void voirFiche();
    void direEtat(const QString &texte);
    void montrer(Container *element);
    bool cliquable() const;

    PhaseRepetition m_phase;
    bool m_resume = false;
    int m_gel = 0;
    bool m_aDisposer = false;
    TirageFiche m_tirage;
    FichierRepetitions m_fichier;
    CommandeEnregistrement *m_commande = nullptr;
    int m_fiche = 0;
    QString m_question;

    CompteRepetition *m_compte = nullptr;
    Timer *m_verification = nullptr;

    DemandeConfirmation *m_confirmation = nullptr;

    AffichageFiche *m_affichageFiche = nullptr;
    LignesEtat *m_lignesEtat = nullptr;
    BaremeRepetition *m_bareme = nullptr;
    SectionEnregistrements *m_enregistrements = nullptr;
};
