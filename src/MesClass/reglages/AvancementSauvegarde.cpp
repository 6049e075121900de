#include "MesClass/reglages/AvancementSauvegarde.h"

#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/AireDeTexte.h"

AvancementSauvegarde::AvancementSauvegarde(const QString &quoi, QGraphicsItem *parent)
    : Container(parent), m_quoi(quoi)
{
    MonSingleton *s = MonSingleton::getInstance();
    const int W = s->largeurEcran;
    const int H = s->hauteurEcran;
    const int w = int(0.8 * W);
    const qreal marge = 10 * s->rapportX;

    graphics().fillRect(QRectF(0, 0, W, H), 0xAAAAAA, 0.3);
    auto *panneau = new Container;
    m_texte = new kavel::AireDeTexte(s->taillePolice, w);
    m_texte->align(QStringLiteral("center"));
    m_texte->setMouseEnabled(false);
    // Laid out for its widest figure, so the panel keeps its size as the figure grows.
    m_texte->setText2(texte(quoi, 100));
    panneau->addChild(m_texte);
    const qreal hauteur = m_texte->textBox()->boxHeight();
    panneau->graphics().fillRect(QRectF(-marge, -marge, w + 2 * marge, hauteur + 2 * marge),
                                 0xFFFFFF);
    panneau->setPosition(W / 2.0 - w / 2.0, H / 2.0 - hauteur / 2);
    addChild(panneau);
    avancer(0);
}

QString AvancementSauvegarde::texte(const QString &quoi, int pourCent)
{
    return QStringLiteral("%1…\n%2 %").arg(quoi).arg(pourCent);
}

void AvancementSauvegarde::avancer(int pourCent)
{
    if (pourCent == m_pourCent)
        return;
    m_pourCent = pourCent;
    m_texte->setText2(texte(m_quoi, pourCent));
    emit avance(pourCent);
}

QString AvancementSauvegarde::texte() const
{
    return texte(m_quoi, m_pourCent);
}
