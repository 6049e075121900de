#include "kavel/texte/AireDeTexte.h"

#include "kavel/texte/TypographieFrancaise.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/TexteFormat.h"

namespace kavel {

TextBox::Format AireDeTexte::formatAffiche() const
{
    TextBox::Format format = m_format;
    format.size *= MonSingleton::getInstance()->echelleTexte;
    // A word wider than the box (a large text size on a phone) is set smaller, never split.
    format.fitLongWords = true;
    return format;
}

AireDeTexte::AireDeTexte(int _taillePolice, int largeur, QGraphicsItem *parent)
    : Container(parent), taillePolice(_taillePolice), largeur(largeur)
{
    m_format.size = taillePolice;
    m_texte = new TextBox;
    m_texte->setBoxWidth(largeur);
    addChild(m_texte);
    setText2(QStringLiteral(" "));
}

void AireDeTexte::setText(const QString &monTexte)
{
    m_texte->setTextFormat(formatAffiche());
    m_texte->setMarkup(QStringLiteral("<p>") + TypographieFrancaise::espacerMarkup(monTexte) +
                       QStringLiteral("</p>"));
    redessinerBordure();
}

void AireDeTexte::setText2(const QString &monTexte)
{
    m_texte->setTextFormat(formatAffiche());
    m_texte->setPlain(monTexte);
    redessinerBordure();
}

QString AireDeTexte::getText() const
{
    return m_texte->plainText();
}

QString AireDeTexte::getHtmlText() const
{
    return m_texte->markupText();
}

void AireDeTexte::setBold(bool booleen)
{
    m_format.bold = booleen;
}

void AireDeTexte::couleur(const QString &monTexte)
{
    if (!monTexte.isEmpty())
        m_format.colour = TexteFormat::couleur(monTexte);
}

void AireDeTexte::align(const QString &monTexte)
{
    if (monTexte == QLatin1String("center"))
        m_format.alignment = Qt::AlignHCenter;
    else if (monTexte == QLatin1String("right"))
        m_format.alignment = Qt::AlignRight;
    else
        m_format.alignment = Qt::AlignLeft;
}

void AireDeTexte::setBorder(bool valeur)
{
    m_bordure = valeur;
    redessinerBordure();
}

void AireDeTexte::redessinerBordure()
{
    graphics().clear();
    if (m_bordure)
        graphics().strokeRect(m_texte->boundingRect(), 0x000000, 1);
}

} // namespace kavel
