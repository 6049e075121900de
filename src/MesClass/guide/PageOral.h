#pragma once

#include "kavel/ExtendsClass/ExtendsClass.h"

#include <QList>
#include <QPointer>

class BoutonIndexCouleur;
class boutonClass;

/// @brief The menu of the twelve oral question cards, full or summary: a 3 x 4 grid of tiles
/// read from an index file, each opening its card as a content page.
class PageOral final : public ExtendsClass
{
    Q_OBJECT
public:
    explicit PageOral(const QString &nomFichier = QStringLiteral("index"));
    ExtendsClass *recreer() const override;

    /// The tile made last.
    QPointer<BoutonIndexCouleur> bouton2;
    /// While measuring the cell size; afterwards the gaps between tiles.
    qreal ecarX = 0;
    qreal ecarY = 0;
    qreal largeurBouton = 0;

    /// Measures the 3 x 4 grid under the title bar, whatever the number of tiles.
    void calculPosition();

    /// The title-bar button that opens a rehearsal of a card drawn at random.
    QPointer<boutonClass> boutonRepetition;
    /// Shows on each card's tile the last mark the candidate gave it in a rehearsal.
    void marquerTuiles();

private:
    void xmlCharger(const QByteArray &data);
    void boutonCliquer(QObject *cible);
    void ouvrirRepetition();

    QString m_index;
    QList<QPointer<BoutonIndexCouleur>> m_tuiles;
};
