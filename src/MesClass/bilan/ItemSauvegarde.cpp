#include "MesClass/bilan/ItemSauvegarde.h"

#include "kavel/texte/CouleursTexte.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/AireDeTexte.h"
#include "platform/TextBox.h"

ItemSauvegarde::ItemSauvegarde(const QString &nom, int id, QGraphicsItem *parent)
    : Container(parent), id(id)
{
    MonSingleton *s = MonSingleton::getInstance();
    const int W = s->largeurEcran;

    m_texte = new kavel::AireDeTexte(s->taillePolice, W);
    m_texte->align(QStringLiteral("center"));
    m_texte->couleur(QStringLiteral("16777215"));
    m_texte->setText(nom);
    m_texte->setMouseEnabled(false);
    m_hauteur = m_texte->textBox()->boxHeight();

    graphics().fillRect(QRectF(0.1 * W, 0, 0.8 * W, m_hauteur), CouleursTexte::fondSauvegarde);
    const QPointF pointe(0.85 * W, m_hauteur / 2);
    graphics().line(pointe, QPointF(0.82 * W, 0.4 * m_hauteur), 0xFFFFFF, 3);
    graphics().line(pointe, QPointF(0.82 * W, 0.6 * m_hauteur), 0xFFFFFF, 3);
    addChild(m_texte);
}

QString ItemSauvegarde::getText() const
{
    return m_texte->getText();
}
