#pragma once

#include "platform/Container.h"

#include <QList>
#include <QRectF>
#include <QString>

namespace tondra {

/// @brief Where one link of a text area lies, so that the keyboard can reach it: a control
/// the focus ring goes round and Enter taps. It takes no tap itself (the text beneath opens
/// the link under the finger); it only tells where the link's words are.
class LienDansTexte final : public Container
{
    Q_OBJECT
public:
    /// `lignes`: the part of each line the link's words take, in the parent's coordinates.
    LienDansTexte(const QString &adresse, const QList<QRectF> &lignes,
                  QGraphicsItem *parent = nullptr);

    const QString &adresse() const { return m_adresse; }
    /// Round all the link's words.
    QRectF cadre() const { return m_cadre; }
    /// Where a tap opens the link: amid its first line's words (a link broken over two
    /// lines leaves a gap at its middle).
    QPointF pointAppui() const;

    QRectF boundingRect() const override { return m_cadre; }

private:
    QString m_adresse;
    QList<QRectF> m_lignes;
    QRectF m_cadre;
};

} // namespace tondra
