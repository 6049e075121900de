#include "MesClass/bilan/BoutonItem.h"

#include <QBrush>
#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

#include "kavel/texte/Label.h"
#include "platform/TextBox.h"

BoutonItem::BoutonItem(const QString &nom, qreal rapport, int valeur, QGraphicsItem *parent)
    : Container(parent), valeur(valeur)
{
    m_caption = new Label(int(20 * rapport), 0x000000, QStringLiteral("LEFT"));
    m_caption->setText(nom);
    const QRectF texte = m_caption->textBox()->boundingRect();
    // A target a finger can hit: at least 44 design pixels each way, with room around the
    // caption for the ring that shows the choice.
    const qreal minimum = cibleMinimale * rapport;
    m_hauteur = std::max(minimum, texte.height() + 8 * rapport);
    m_largeur = std::max(minimum, texte.width() + 16 * rapport);
    graphics().fillRect(QRectF(0, 0, m_largeur, m_hauteur), 0xFFFFFF);
    m_caption->setPosition((m_largeur - texte.width()) / 2, (m_hauteur - texte.height()) / 2);
    addChild(m_caption);

    // A circle on a square button, a pill on a wide one: inside the button, around the caption.
    const qreal trait = std::max<qreal>(2, 3 * rapport);
    const QRectF anneau = QRectF(0, 0, m_largeur, m_hauteur).adjusted(trait, trait, -trait, -trait);
    QPainterPath chemin;
    const qreal rayon = anneau.height() / 2;
    chemin.addRoundedRect(anneau, rayon, rayon);
    m_cercle = new QGraphicsPathItem(chemin);
    m_cercle->setPen(QPen(QColor(0xFF, 0x00, 0x00), trait));
    m_cercle->setBrush(Qt::NoBrush);
    PointerInput::setTransparent(m_cercle, true);
    m_cercle->setVisible(false);
    addChild(m_cercle);
}

void BoutonItem::cercleVisible(bool visible)
{
    m_cercle->setVisible(visible);
}

bool BoutonItem::estCercleVisible() const
{
    return m_cercle->isVisible();
}

QString BoutonItem::getText() const
{
    return m_caption->getText();
}
