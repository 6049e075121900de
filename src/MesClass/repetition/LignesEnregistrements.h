#pragma once

#include "MesClass/repetition/DossierEnregistrements.h"
#include "platform/Container.h"

#include <QList>
#include <QString>

class BoutonCouleur;

/// @brief The rehearsal page's list of a card's recordings: one line each, its date and time,
/// "Écouter" and "Supprimer"; a grey line when there is none.
class LignesEnregistrements final : public Container
{
    Q_OBJECT
public:
    /// `largeur`: the page's width; `rapport`: its scale.
    LignesEnregistrements(int largeur, qreal rapport);

    /// Shows one line per recording, or `vide` when there is none.
    void afficher(const QList<DossierEnregistrements::Enregistrement> &liste, const QString &vide);

    /// Per line shown: its "Écouter" and "Supprimer".
    QList<BoutonCouleur *> boutonsEcouter() const { return m_boutonsEcouter; }
    QList<BoutonCouleur *> boutonsSupprimer() const { return m_boutonsSupprimer; }

signals:
    void ecouter(const QString &chemin);
    /// The line's rank in the list shown.
    void supprimer(int index);

private:
    int m_largeur = 0;
    qreal m_rapport = 1;
    QList<BoutonCouleur *> m_boutonsEcouter;
    QList<BoutonCouleur *> m_boutonsSupprimer;
};
