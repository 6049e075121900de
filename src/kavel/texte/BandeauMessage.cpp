#include "kavel/texte/BandeauMessage.h"

#include "kavel/texte/AireDeTexte.h"

BandeauMessage::BandeauMessage(int largeur, int hauteurEcran, int taillePolice)
    : m_largeur(largeur), m_hauteurEcran(hauteurEcran)
{
    const int marge = qMax(4, taillePolice / 2);
    m_texte = new kavel::AireDeTexte(qMax(10, taillePolice * 4 / 5), largeur - 2 * marge);
    m_texte->couleur(QStringLiteral("0xFFFFFF"));
    m_texte->setPos(marge, marge);
    addChild(m_texte);
    // Above the page's content, its editors and its menus.
    setZValue(1000);
    setVisible(false);
    connect(this, &Container::clicked, this, [this](const PointerEvent &) { masquer(); });
    connect(this, &Container::tapped, this, [this](const PointerEvent &) { masquer(); });
}

void BandeauMessage::afficher(const QString &message)
{
    // Two failures of one action (the score and the mistakes of a test) are both told.
    const QString affiche = BandeauMessage::message();
    const QString texte = affiche.isEmpty() || affiche.split(u'\n').contains(message)
                              ? (affiche.isEmpty() ? message : affiche)
                              : affiche + u'\n' + message;
    m_texte->setText2(texte);
    const int marge = int(m_texte->x());
    const qreal hauteur = m_texte->textBox()->boxHeight() + 2 * marge;
    graphics().clear();
    graphics().fillRect(QRectF(0, 0, m_largeur, hauteur), 0xB00000);
    setPos(0, m_hauteurEcran - hauteur);
    setVisible(true);
}

void BandeauMessage::masquer()
{
    setVisible(false);
}

QString BandeauMessage::message() const
{
    return isVisible() ? m_texte->getText() : QString();
}
