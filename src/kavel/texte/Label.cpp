#include "kavel/texte/Label.h"

#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/TypographieFrancaise.h"
#include "platform/TextBox.h"

#include <cmath>

Label::Label(int taillePolice, quint32 couleurPolice, const QString &alignement,
             QGraphicsItem *parent)
    : Container(parent), m_centre(alignement == QLatin1String("CENTER"))
{
    TextBox::Format format;
    format.size = taillePolice * MonSingleton::getInstance()->echelleTexte;
    m_tailleDonnee = format.size;
    format.colour = couleurPolice;
    format.alignment = m_centre ? Qt::AlignHCenter : Qt::AlignLeft;
    m_texte = new TextBox;
    m_texte->setTextFormat(format);
    m_texte->setBoxWidth(0);
    addChild(m_texte);
    setText(QStringLiteral("??????"));
}

void Label::setText(const QString &monTexte)
{
    TextBox::Format format = m_texte->textFormat();
    format.size = m_tailleDonnee;
    m_texte->setTextFormat(format);
    m_texte->setPlain(TypographieFrancaise::espacer(monTexte));
    const qreal largeur = m_texte->textWidth();
    if (m_largeurMax > 0 && largeur > m_largeurMax) {
        format.size = qMax<qreal>(6, std::floor(m_tailleDonnee * m_largeurMax / largeur));
        m_texte->setTextFormat(format);
        m_texte->setPlain(TypographieFrancaise::espacer(monTexte));
    }
    placer();
}

void Label::setLargeurMax(qreal largeur)
{
    m_largeurMax = largeur;
    setText(getText());
}

void Label::addText(const QString &texte)
{
    setText(getText() + texte);
}

QString Label::getText() const
{
    return m_texte->plainText();
}

void Label::placer()
{
    m_texte->setPos(m_centre ? -m_texte->boundingRect().width() / 2 : 0, 0);
}
