#pragma once

#include "MesClass/apprendre/ReponsesAdmises.h"
#include "MesClass/apprendre/SuiviErreurs.h"
#include "MesClass/revision/SuiviRevisions.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"

#include <QList>
#include <QString>

#include <future>
#include <utility>

class StringEgalite;

/// @brief The marking of a written test's answers and the recording of its result: the
/// answers the user claimed as right, the mistakes file and its follow-up.
class ResultatEcrit final
{
public:
    inline static const QString fichierErreurs = QStringLiteral("sauvQuestMauv.xml");

    /// Reads the answers kept as right.
    void lireAdmises();
    /// The stored claims; a damaged file is kept aside and reads as none.
    static ReponsesAdmises admisesStockees();
    /// Whether the typed answer is right, or was once claimed as right for this question.
    bool estJuste(StringEgalite &egalite, const QString &tapee, const QString &attendue,
                  const QString &solution, bool nan, const QString &question) const;
    /// Keeps the typed form as right for this question from now on. Gives why it could not
    /// be stored, empty when it was; then nothing changed.
    QString admettre(const QString &question, const QString &tapee);
    /// The row `id` was not a mistake after all: it leaves the mistakes file and the
    /// follow-up. Gives whether the mistakes changed and what the user must be told (a save
    /// that failed), empty when all went well.
    std::pair<bool, QString> retirerErreur(const QString &id);

    /// Starts writing the marked rows to the mistakes file and its follow-up, on a thread of
    /// its own; gives whether either file changed and what the user must be told (a failed
    /// save, a damaged file started afresh), empty when all went well.
    static std::future<std::pair<bool, QString>>
    enregistrerErreurs(QList<SuiviErreurs::Resultat> resultats, bool enregistrerFausses);

    /// Starts grading the marked answers in the review record (right "good", wrong "again"),
    /// on a thread of its own; gives what the user must be told, empty when all went well.
    static std::future<QString> enregistrerMemoire(QList<SuiviRevisions::Reponse> reponses,
                                                   const QDate &jour);
    /// The row's answer of that day, counted as right by the user, grades "hard" instead.
    static QString memoireAdmise(const QString &id, const QDate &jour);

    static QString messageEchecErreurs(const QString &raison);
    /// The message when the follow-up of the mistakes (how often each was answered right since)
    /// could not be stored, while the mistakes were.
    static QString messageEchecSuivi(const QString &raison);
    static QString messageErreursMisesDeCote();
    /// The message when a claim ("Compter comme juste") could not be kept.
    static QString messageAdmissionImpossible(const QString &raison);

private:
    LoadSaveFichierUTF m_fichier;
    ReponsesAdmises m_admises;
};
