#pragma once

#include "kavel/ExtendsClass/ExtendsClass.h"

#include <QPointer>

#include "tondra/bouton/BoutonIndexCouleur.h"

/// @brief The home page: the grid of square tiles read from an index file, one per phase or
/// section of the exam, and the information button "i" at the right of the title bar. It stays
/// at the bottom of the page stack and never leaves.
class PageIndex final : public ExtendsClass
{
    Q_OBJECT
public:
    explicit PageIndex(const QString &nomFichier = QStringLiteral("index"));
    ExtendsClass *recreer() const override;

    /// The tile made last.
    QPointer<BoutonIndexCouleur> bouton2;
    /// While measuring the cell size; afterwards the gaps between tiles.
    qreal ecarX = 0;
    qreal ecarY = 0;
    qreal largeurBouton = 0;
    QPointer<boutonClass> boutonInformation;

    /// Measures the grid for nbIcone tiles in nbColonne columns under the title bar.
    void calculPosition(int nbIcone, int nbColonne);
    /// The tile that says what the daily review holds today (the written one), or nullptr.
    BoutonIndexCouleur *tuileRevisions() const { return m_tuileRevisions; }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    QString m_nomFichier;
    void xmlCharger(const QByteArray &data);
    void boutonCliquer(QObject *cible);
    void afficherRevisions();

    QPointer<BoutonIndexCouleur> m_tuileRevisions;
    /// The review record changed while the grid was hidden.
    bool m_revisionsEnRetard = false;
};
