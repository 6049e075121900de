#include "tondra/question/ChronoEpreuve.h"

#include "kavel/texte/CouleursTexte.h"
#include "kavel/texte/TypographieFrancaise.h"
#include "platform/TextBox.h"

ChronoEpreuve::ChronoEpreuve(qreal largeur, qreal hauteur, int limiteSecondes,
                             QGraphicsItem *parent)
    : Container(parent), m_largeur(largeur), m_hauteur(hauteur), m_limite(limiteSecondes)
{
    graphics().fillRect(QRectF(0, 0, m_largeur, m_hauteur), 0xFFFFFF);
    graphics().line(QPointF(0, m_hauteur - 0.5), QPointF(m_largeur, m_hauteur - 0.5), 0xD0D0D0, 1);
    m_texte = new TextBox;
    TextBox::Format format;
    format.size = m_hauteur * 0.66;
    format.bold = true;
    format.alignment = Qt::AlignHCenter;
    m_texte->setTextFormat(format);
    m_texte->setBoxWidth(m_largeur, false);
    addChild(m_texte);
    afficher(0);
}

QString ChronoEpreuve::texte(int secondes)
{
    const int minutes = secondes / 60;
    return QStringLiteral("%1:%2").arg(minutes).arg(secondes % 60, 2, 10, QLatin1Char('0'));
}

void ChronoEpreuve::afficher(int secondes)
{
    secondes = qMax(0, secondes);
    if (secondes == m_affiche)
        return;
    m_affiche = secondes;
    TextBox::Format format = m_texte->textFormat();
    format.colour = secondes <= m_limite ? 0x000000 : CouleursTexte::rouge;
    m_texte->setTextFormat(format);
    if (m_compteARebours < 0)
        m_texte->setPlain(TypographieFrancaise::espacer(QStringLiteral("Temps : ")) +
                          texte(secondes));
    else if (secondes <= m_compteARebours)
        m_texte->setPlain(TypographieFrancaise::espacer(QStringLiteral("Reste : ")) +
                          texte(m_compteARebours - secondes));
    else
        m_texte->setPlain(TypographieFrancaise::espacer(QStringLiteral("Dépassé : ")) +
                          texte(secondes - m_compteARebours));
    m_texte->setPos(0, (m_hauteur - m_texte->boxHeight()) / 2);
}

void ChronoEpreuve::setCompteARebours(int secondes)
{
    m_compteARebours = secondes;
    m_limite = secondes;
    const int affiche = m_affiche;
    m_affiche = -1;
    afficher(affiche);
}

QString ChronoEpreuve::texteAffiche() const
{
    return m_texte->plainText();
}

quint32 ChronoEpreuve::couleurTexte() const
{
    return m_texte->textFormat().colour;
}
