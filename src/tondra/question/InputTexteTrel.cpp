#include "tondra/question/InputTexteTrel.h"

#include "kavel/texte/CouleursTexte.h"
#include "platform/TextBox.h"

#include <cmath>

InputTexteTrel::InputTexteTrel(int largeur, int taillePolice, QGraphicsItem *parent)
    : Container(parent), m_largeur(largeur), m_hauteur(hauteurLigne(taillePolice))
{
    dessiner();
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

void InputTexteTrel::dessiner()
{
    // A white ground that takes the tap, framed by a thin black line.
    graphics().clear();
    graphics().outlinedRect(QRectF(0, 0, m_largeur, m_hauteur), 0xFFFFFF, 0x000000, 1);
}

void InputTexteTrel::setText(const QString &texte)
{
    m_texte = texte;
    m_boite->setPlain(texte);
    const int ligne = hauteurLigne(int(m_boite->textFormat().size));
    const int hauteur = m_entier ? qMax(ligne, int(std::ceil(m_boite->boxHeight())) + 6) : ligne;
    if (hauteur != m_hauteur) {
        m_hauteur = hauteur;
        dessiner();
    }
    m_boite->setPos(0, (m_hauteur - m_boite->boxHeight()) / 2.0);
}

void InputTexteTrel::setEntier(bool entier)
{
    if (entier == m_entier)
        return;
    m_entier = entier;
    TextBox::Format format = m_boite->textFormat();
    format.fitLongWords = entier;
    m_boite->setTextFormat(format);
    m_boite->setBoxWidth(m_largeur, entier);
    setText(m_texte);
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
