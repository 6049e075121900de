#pragma once

#include "kavel/ExtendsClass/ExtendsClass.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class BoutonCouleur;
class ChronoEpreuve;
class ScrollView;
class TextBox;
class Timer;

/// @brief One spoken phase of a mock exam (the thème or the oral card drawn): what was drawn,
/// with the card's subject and, for an oral card, the points the examiner asks about (their
/// answers stay on the guide's page, "Revoir la fiche"), the phase's time counting down,
/// "M'enregistrer", which opens the rehearsal of that card within the same countdown, and
/// "Terminer", which tells the mock exam (event "phaseExamenTerminee" with the phase's name)
/// and goes back to it.
class PagePhaseExamen final : public ExtendsClass
{
    Q_OBJECT
public:
    inline static const QString phaseTheme = QStringLiteral("theme");
    inline static const QString phaseOral = QStringLiteral("oral");

    PagePhaseExamen(const QString &nomPhase, const QString &titrePage, const QString &tirage,
                    const QString &consigne, const QString &pageDuGuide, int dureeSecondes,
                    int numeroFiche = 0);

    QString nomPhase;
    QPointer<ChronoEpreuve> chrono;
    QPointer<BoutonCouleur> boutonGuide;
    QPointer<BoutonCouleur> boutonTerminer;
    /// Opens the rehearsal of the card drawn; null without a card number.
    QPointer<BoutonCouleur> boutonRepetition;
    QPointer<ScrollView> scrollView;
    TextBox *texteTirage = nullptr;
    /// The card's subject, once its page is read.
    TextBox *texteSujet = nullptr;
    /// The points the examiner asks about (oral cards), once the card's page is read.
    TextBox *textePoints = nullptr;

    /// The subject and the points read from the card's page (empty until then).
    QString sujet() const { return m_sujet; }
    QStringList points() const { return m_points; }
    /// When the phase's countdown ends, on the injected clock.
    qint64 finMs() const { return m_finMs; }

    void terminer();

protected:
    void quitterPage() override;

private:
    void avancer();
    void lirePage(const QByteArray &data);
    void disposer();

    QString m_pageDuGuide;
    int m_numeroFiche = 0;
    Timer *m_tick = nullptr;
    qint64 m_debut = 0;
    qint64 m_finMs = 0;
    QString m_sujet;
    QStringList m_points;
    TextBox *m_consigne = nullptr;
};
