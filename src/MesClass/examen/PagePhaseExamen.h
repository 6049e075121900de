#pragma once

#include "kavel/ExtendsClass/ExtendsClass.h"

#include <QPointer>
#include <QString>

class BoutonCouleur;
class ChronoEpreuve;
class TextBox;
class Timer;

/// @brief One spoken phase of a mock exam (the thème or the oral card drawn): what was drawn,
/// the phase's time counting down, the guide's page on it, "M'enregistrer", which opens the
/// rehearsal of that card (record, listen, rate oneself), and "Terminer", which tells the mock
/// exam (event "phaseExamenTerminee" with the phase's name) and goes back to it.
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
    TextBox *texteTirage = nullptr;

    void terminer();

protected:
    void quitterPage() override;

private:
    void avancer();

    QString m_pageDuGuide;
    int m_numeroFiche = 0;
    Timer *m_tick = nullptr;
    qint64 m_debut = 0;
};
