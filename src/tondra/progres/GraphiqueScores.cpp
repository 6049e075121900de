#include "tondra/progres/GraphiqueScores.h"

#include "platform/TextBox.h"

namespace {
quint32 couleurScore(int score)
{
    if (score == 10)
        return 0x1B9E2A;
    if (score == 9)
        return 0xF08C00;
    return 0xD00000;
}
} // namespace

GraphiqueScores::GraphiqueScores(const QList<int> &scores, int largeur, int hauteur,
                                 int taillePolice, QGraphicsItem *parent)
    : Container(parent), m_scores(scores.mid(qMax<qsizetype>(0, scores.size() - nombreMax)))
{
    const qreal f = taillePolice;
    const qreal gauche = 1.6 * f;
    const qreal haut = f / 2;
    const qreal bas = hauteur - f / 2;
    const qreal droite = largeur - f / 2;
    auto yDe = [&](int score) { return bas - (bas - haut) * score / 10.0; };

    graphics().fillRect(QRectF(0, 0, largeur, hauteur), 0xFFFFFF);
    for (int repere : {0, 5, 8, 10}) {
        const quint32 couleur = repere == 8 ? 0x1B7F2A : 0xCCCCCC;
        graphics().line(QPointF(gauche, yDe(repere)), QPointF(droite, yDe(repere)), couleur,
                        repere == 8 ? 2 : 1);
        TextBox *texte =
            etiquette(QString::number(repere), 0.7 * f, repere == 8 ? 0x1B7F2A : 0x555555);
        texte->setPos(gauche - texte->textWidth() - f / 4, yDe(repere) - texte->boxHeight() / 2);
    }
    graphics().line(QPointF(gauche, haut), QPointF(gauche, bas), 0x555555, 1);

    if (m_scores.isEmpty()) {
        TextBox *vide = etiquette(QStringLiteral("Vos scores s'afficheront ici après votre "
                                                 "premier test."),
                                  0.8 * f, 0x555555);
        vide->setBoxWidth(droite - gauche - f, true);
        vide->setPos(gauche + f / 2, (haut + bas) / 2 - vide->boxHeight() / 2);
        return;
    }
    const qreal pas = m_scores.size() > 1 ? (droite - gauche - f) / (m_scores.size() - 1) : 0;
    for (int i = 0; i < m_scores.size(); ++i) {
        const qreal x = m_scores.size() > 1 ? gauche + f / 2 + pas * i : (gauche + droite) / 2;
        m_points.append(QPointF(x, yDe(m_scores.at(i))));
    }
    for (int i = 1; i < m_points.size(); ++i)
        graphics().line(m_points.at(i - 1), m_points.at(i), 0x006BB3, 2);
    const qreal rayon = qMax(3.0, f / 4);
    for (int i = 0; i < m_points.size(); ++i) {
        graphics().fillCircle(m_points.at(i), rayon + 1, 0xFFFFFF);
        graphics().fillCircle(m_points.at(i), rayon, couleurScore(m_scores.at(i)));
    }
}

TextBox *GraphiqueScores::etiquette(const QString &texte, qreal taille, quint32 couleur)
{
    auto *boite = new TextBox;
    TextBox::Format format;
    format.size = taille;
    format.colour = couleur;
    boite->setTextFormat(format);
    boite->setBoxWidth(0);
    boite->setPlain(texte);
    addChild(boite);
    return boite;
}
