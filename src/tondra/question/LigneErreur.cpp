#include "tondra/question/LigneErreur.h"

#include "kavel/texte/TypographieFrancaise.h"
#include "platform/TextBox.h"
#include "tondra/question/TexteTestTrel.h"

#include <cmath>

LigneErreur::LigneErreur(const QString &origine, const QString &question, const QString &tapee,
                         const QString &attendue, int justes, int justesPourSortir, int largeur,
                         int taillePolice, QGraphicsItem *parent)
    : Container(parent), m_largeur(largeur), m_marge(taillePolice / 2.0)
{
    qreal y = m_marge / 2;
    // French spacing on the app's and the bank's texts; the typed answer is shown as typed.
    m_origine =
        ajouter(TypographieFrancaise::espacer(origine), taillePolice * 0.8, 0x555555, true, y);
    m_question = ajouter(TypographieFrancaise::espacer(question), taillePolice, 0x000000, false, y);
    if (!tapee.isEmpty())
        m_tapee = ajouter(TypographieFrancaise::espacer(QStringLiteral("Votre réponse : ")) + tapee,
                          taillePolice, TexteTestTrel::couleurFausse, false, y);
    m_attendue =
        ajouter(TypographieFrancaise::espacer(QStringLiteral("Réponse attendue : ") + attendue),
                taillePolice, TexteTestTrel::couleurJuste, true, y);
    m_progres =
        ajouter(texteProgres(justes, justesPourSortir), taillePolice * 0.8, 0x555555, false, y);
    m_hauteur = int(std::ceil(y + m_marge / 2));
    graphics().fillRect(QRectF(0, 0, m_largeur, m_hauteur), 0xFFFFFF, 0);
    graphics().line(QPointF(0, m_hauteur), QPointF(m_largeur, m_hauteur), 0x000000, 2);
}

QString LigneErreur::texteProgres(int justes, int justesPourSortir)
{
    const int n = qBound(0, justes, justesPourSortir);
    return TypographieFrancaise::espacer(QStringLiteral("Progrès : %1 bonne%2 réponse%2 sur %3")
                                             .arg(n)
                                             .arg(n > 1 ? QStringLiteral("s") : QString())
                                             .arg(justesPourSortir));
}

TextBox *LigneErreur::ajouter(const QString &texte, qreal taille, quint32 couleur, bool gras,
                              qreal &y)
{
    auto *boite = new TextBox;
    TextBox::Format format;
    format.size = taille;
    format.colour = couleur;
    format.bold = gras;
    format.breakLongWords = true;
    boite->setTextFormat(format);
    boite->setBoxWidth(m_largeur - 2 * m_marge, true);
    boite->setPlain(texte);
    addChild(boite);
    boite->setPos(m_marge, y);
    y += boite->boxHeight() + m_marge / 4;
    return boite;
}
