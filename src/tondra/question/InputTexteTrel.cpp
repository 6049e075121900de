#include "tondra/question/InputTexteTrel.h"

#include "kavel/texte/CouleursTexte.h"
#include "platform/TextBox.h"

InputTexteTrel::InputTexteTrel(int largeur, int taillePolice, QGraphicsItem *parent)
    : Container(parent), m_largeur(largeur), m_hauteur(taillePolice + 4)
{
    // A white ground that takes the tap, framed by a thin black line.
    graphics().outlinedRect(QRectF(0, 0, m_largeur, m_hauteur), 0xFFFFFF, 0x000000, 1);
    // A long answer must not spill over the rows around it.
    setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);

    m_boite = new TextBox;
    TextBox::Format format;
    format.size = taillePolice;
    format.colour = couleurSaisie;
    format.alignment = Qt::AlignHCenter;
    m_boite->setTextFormat(format);
    m_boite->setBoxWidth(m_largeur, false);
    addChild(m_boite);
    setText(QString());
}

void InputTexteTrel::setText(const QString &texte)
{
    m_texte = texte;
    m_boite->setPlain(texte);
    m_boite->setPos(0, (m_hauteur - m_boite->boxHeight()) / 2.0);
}

void InputTexteTrel::setCouleurTexte(quint32 couleur)
{
    TextBox::Format format = m_boite->textFormat();
    if (format.colour == couleur)
        return;
    format.colour = couleur;
    m_boite->setTextFormat(format);
    m_boite->setPlain(m_texte);
}

quint32 InputTexteTrel::couleurTexte() const
{
    return m_boite->textFormat().colour;
}
