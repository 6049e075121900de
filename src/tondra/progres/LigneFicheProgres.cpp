#include "tondra/progres/LigneFicheProgres.h"

#include "platform/TextBox.h"

#include <algorithm>
#include <cmath>

namespace {
quint32 couleurPoint(int valeur)
{
    switch (valeur) {
    case 1:
        return 0xD00000;
    case 2:
        return 0xF08C00;
    case 3:
        return 0x1B9E2A;
    default:
        return 0;
    }
}

TextBox *texte(const QString &contenu, qreal taille, quint32 couleur, bool gras)
{
    auto *boite = new TextBox;
    TextBox::Format format;
    format.size = taille;
    format.colour = couleur;
    format.bold = gras;
    boite->setTextFormat(format);
    boite->setBoxWidth(0);
    boite->setPlain(contenu);
    return boite;
}
} // namespace

LigneFicheProgres::LigneFicheProgres(int numero, const QList<int> &points, int dernier,
                                     int meilleur, int largeur, int taillePolice,
                                     QGraphicsItem *parent)
    : Container(parent)
{
    const qreal f = taillePolice;
    const qreal marge = f / 2;
    TextBox *nom = texte(QStringLiteral("N°%1").arg(numero), 0.9 * f, 0x000000, true);
    addChild(nom);

    // The scores take what is left right of the dots, on two lines where one is too short.
    const qreal rayon = f / 3.2;
    const qreal x0 = marge + 2.6 * f;
    const qreal xScores = x0 + 13 * rayon + marge;
    const QString scores =
        dernier < 0 ? QStringLiteral("jamais passée")
                    : QStringLiteral("dernier %1/10 · meilleur %2/10").arg(dernier).arg(meilleur);
    m_scores = texte(scores, 0.8 * f, dernier < 0 ? 0x777777 : 0x000000, false);
    TextBox::Format format = m_scores->textFormat();
    format.alignment = Qt::AlignRight;
    m_scores->setTextFormat(format);
    m_scores->setBoxWidth(largeur - marge - xScores, true);
    m_scores->setPlain(scores);
    addChild(m_scores);

    const qreal hauteurLigne = std::ceil(std::max(nom->boxHeight(), m_scores->boxHeight()) + marge);
    nom->setPos(marge, (hauteurLigne - nom->boxHeight()) / 2);
    m_scores->setPos(xScores, (hauteurLigne - m_scores->boxHeight()) / 2);

    // The dots, newest at the left, in a fixed column.
    for (int i = 0; i < 5; ++i) {
        const qsizetype source = 4 - i;
        const int v = source < points.size() ? points.at(source) : 0;
        const QPointF centre(x0 + rayon + i * 2.6 * rayon, hauteurLigne / 2);
        if (v >= 1 && v <= 3) {
            graphics().fillCircle(centre, rayon, couleurPoint(v));
            ++m_nombrePoints;
        } else {
            // An empty slot: a small square reads as a dot and costs no curve.
            graphics().fillRect(QRectF(centre - QPointF(rayon / 3, rayon / 3),
                                       QSizeF(2 * rayon / 3, 2 * rayon / 3)),
                                0xCCCCCC);
        }
    }
    m_hauteur = int(hauteurLigne);
    graphics().line(QPointF(0, m_hauteur), QPointF(largeur, m_hauteur), 0xDDDDDD, 1);
}
