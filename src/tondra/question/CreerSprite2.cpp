#include "tondra/question/CreerSprite2.h"

#include "kavel/texte/TypographieFrancaise.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/Picture.h"
#include "platform/TextBox.h"

#include <cmath>
#include <memory>

CreerSprite2::CreerSprite2(const QString &texte, int largeur, int taille, int hauteur,
                           QGraphicsItem *parent)
    : Container(parent)
{
    auto boite = std::make_shared<TextBox>();
    TextBox::Format format;
    format.size = taille * MonSingleton::getInstance()->echelleTexte;
    format.colour = hauteur == 0 ? 0x000000 : 0xFFFFFF;
    format.alignment = Qt::AlignHCenter;
    // A word longer than the line is broken rather than widening the picture.
    format.fitLongWords = true;
    boite->setTextFormat(format);
    boite->setBoxWidth(largeur, true);
    boite->setMarkup(TypographieFrancaise::espacerMarkup(texte));
    // The size comes from the layout; the picture is drawn when it first shows.
    const QRectF zone = boite->boundingRect();
    const QSize tailleImage(qMax(1, int(std::ceil(zone.width()))),
                            qMax(1, int(std::ceil(zone.height()))));

    if (hauteur != 0) {
        // The box keeps its given size unless the text is taller: white text must never
        // spill onto the white page around the card.
        const qreal h = qMax<qreal>(hauteur, tailleImage.height());
        graphics().fillRect(QRectF(-largeur / 2.0, -h / 2.0, largeur, h), 0x000000);
    }

    m_image = new Picture;
    m_image->setImageLater(tailleImage, [boite] { return boite->render(); });
    addChild(m_image);
    m_image->setPos(-m_image->width() / 2.0, -m_image->height() / 2.0);

    m_largeurNaturelle = Container::width();
    m_hauteurNaturelle = Container::height();
}

void CreerSprite2::setLargeur(qreal largeur)
{
    const qreal echelle = m_largeurNaturelle > 0 ? qMax<qreal>(0, largeur) / m_largeurNaturelle : 0;
    setScaleXY(echelle, 1);
}
