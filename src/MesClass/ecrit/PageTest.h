#pragma once

#include "kavel/ExtendsClass/ExtendsClass.h"

#include <QList>
#include <QPointer>
#include <QString>

#include "MesClass/apprendre/SuiviErreurs.h"
#include "MesClass/ecrit/DeplacementChamp.h"
#include "MesClass/ecrit/ReclamationReponse.h"
#include "MesClass/ecrit/ResultatEcrit.h"
#include "tondra/egalite/QuestionEcrite.h"
#include "tondra/egalite/StringEgalite.h"

#include <future>

class ActionsResultat;
class BanqueQuestions;
class BoutonCouleur;
class BoutonResultat;
class ChronoEpreuve;
class ConfirmationAdmission;
class DemandeConfirmation;
class LectureAVoixHaute;
class PanneauResultat;
class ScrollView;
class TexteTestTrel;
class Timer;

/// @brief What both written-test pages share: the rows in a scroll view, the typing loop through
/// the native field, the marking with its timer and result panel, the reveal mode and the record
/// of wrong answers. PageTest2 takes a fiche of the bank, PageTest1 a whole question file.
class PageTest : public ExtendsClass
{
    Q_OBJECT
public:
    ~PageTest() override;

    /// Time the result shows in black; beyond it, in red.
    static constexpr int tempsLimiteSecondes = 360;
    inline static const QString &fichierErreurs = ResultatEcrit::fichierErreurs;

    int numeroFiche = 0;
    QList<TexteTestTrel *> question;
    QStringList reponse1;
    QStringList solution;
    QList<bool> tabNaN;
    int numeroQuestion = 0;
    bool afficherReponse = false;
    int compteurBonneReponse = 0;
    qreal debutEpreuve = 0;
    int finEpreuve = 0;
    QPointer<BoutonCouleur> boutonValider;
    QPointer<BoutonResultat> boutonResultat;
    QPointer<BoutonCouleur> bouton2;
    StringEgalite stringEgalite;
    QPointer<ScrollView> scrollView;

    /// Marks every row, shows the result panel and, outside reveal mode, reports the score and
    /// records the wrong answers. Once marked, it only shows the panel again.
    void cliqueBtValider();
    /// The caption "Valider" takes once the fiche is marked.
    static QString texteVoirResultat();
    /// Hides the result panel: from now on a tap on a row turns it over.
    void cliqueBoutonResultat();
    /// The time text of the panel: «Temps : 2min 5sec».
    static QString texteTemps(int secondes);
    /// A fresh attempt at the same questions: answers, marks and time start again.
    void recommencer();
    /// The time strip counts down from `secondes` instead of up (a mock exam's written test).
    void compterARebours(int secondes);

    /// What the result panel offers next: "Corrections", "Refaire", "Mes erreurs".
    QPointer<ActionsResultat> actionsResultat;
    /// The time run so far, on the title bar.
    QPointer<ChronoEpreuve> chrono;

    /// Asks, typed and expected answers side by side, whether the row's refused answer is to
    /// count as right.
    void demanderAdmission(int index);
    /// The row's answer counts as right: score, history, mistakes and the kept claims follow.
    void admettre(int index);
    /// The question of demanderAdmission while it is asked.
    QPointer<ConfirmationAdmission> confirmationAdmission;

    /// Top of the scrolling rows on the page: under the title bar and the time strip.
    int hautDesLignes() const;

    /// True once the question file has been laid out.
    bool estCharge() const { return m_charge; }
    /// True once the answers were marked: the fields stay closed, a tap turns a row's card.
    bool estCorrige() const { return m_corrige; }
    /// The question asked before typed answers are thrown away or blank ones marked.
    DemandeConfirmation *confirmation() const { return m_confirmation; }

    /// The question before leaving a test with answers typed and not marked.
    static QString texteAbandon();
    /// The question before marking with `vides` blank answers.
    static QString texteReponsesVides(int vides);

    /// Escape, the mouse's back button and the back zone: an open question is answered "Non";
    /// an open answer field closes, keeping its text; typed answers not marked ask first.
    void demanderRetour() override;

    static QString messageEchecErreurs(const QString &raison);
    static QString messageErreursMisesDeCote();

    /// What the read-aloud button reads: the question the user is on, with its number.
    QString texteALire() const;
    /// The read-aloud button (nullptr where no voice may be had).
    LectureAVoixHaute *lecture() const;

signals:
    /// The fiche was marked outside reveal mode, with this many right answers; the page that
    /// opened it records the score (once per marking).
    void scoreMarque(int score);
    /// A refused answer now counts as right: the recorded score becomes this one.
    void scoreCorrige(int score);

protected:
    /// Builds the page; the subclass then calls chargerFichier().
    PageTest();
    /// Starts loading the shipped question file.
    void chargerFichier(const QString &nom);
    /// The questions of this page, in page order, from the file read.
    virtual QList<QuestionEcrite> questionsDeLaPage(const BanqueQuestions &banque) const = 0;
    /// The identifier the mistakes file keeps for a row: "index-fiche".
    virtual QString identifiantLigne(int index) const;
    /// Whether the score goes to the written-test menu's history.
    virtual bool rapporteScore() const { return true; }
    /// What the score is out of: a fiche's ten questions.
    virtual int nombreDeQuestions() const { return 10; }
    /// Whether the rows are the bank's questions, whose memory every marked answer updates.
    virtual bool suitLaMemoire() const { return true; }
    void quitterPage() override;

private:
    // Moved out of the page as is: it still works on the page's rows, result and panel.
    friend class ReclamationReponse;

    void xmlCharger(const QByteArray &data);
    void dispatchStage(const QString &nom, const QString &valeur);
    bool uneReponseTapee() const;
    /// "Valider" and Enter on the last row: blank answers ask first.
    void demanderValidation();
    void mouseClique(TexteTestTrel *ligne);
    /// Puts the rows under one another again (a correction line changes a row's height).
    void disposerLignes();
    void avancerChrono();
    void ouvrirMesErreurs();

    Timer *m_tickChrono = nullptr;
    ResultatEcrit m_resultat;
    /// Whether the last marking went to the history and the mistakes (not one in reveal mode).
    bool m_marquageEnregistre = false;
    LectureAVoixHaute *m_lecture = nullptr;
    bool m_charge = false;
    /// The answer field moving from row to row.
    DeplacementChamp m_champ{*this};
    /// The "Compter comme juste" question of a row.
    ReclamationReponse m_reclamation{*this};
    bool m_corrige = false;
    DemandeConfirmation *m_confirmation = nullptr;
    /// The result panel; `boutonResultat` and `actionsResultat` are its parts.
    PanneauResultat *m_panneau = nullptr;
};
