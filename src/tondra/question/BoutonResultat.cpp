#include "tondra/question/BoutonResultat.h"

#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/CouleursTexte.h"
#include "platform/BuiltInImages.h"
#include "platform/Picture.h"
#include "platform/TextBox.h"

#include <QImage>

namespace {
// The light band of the picture, where the time is written (panel units).
constexpr qreal bandeGauche = 45;
constexpr qreal bandeLargeur = 315;
constexpr qreal bandeMilieu = 245;
constexpr qreal tailleTemps = 28;
constexpr qreal tailleScore = 80;
// Grown with the text size, the score keeps within this share of its design: it is the
// panel's largest text already.
constexpr qreal scoreAuPlus = 1.25;
// The picture's colours, for the panel drawn at a larger text size.
constexpr quint32 bleuBord = 0x0A6EBD;
constexpr quint32 bleuBande = 0xE6EEF7;
constexpr qreal margeBas = 30;

TextBox *texteCentre(qreal taille, qreal largeur)
{
    auto *boite = new TextBox;
    TextBox::Format format;
    format.size = taille;
    format.bold = true;
    format.colour = 0x000000;
    format.alignment = Qt::AlignHCenter;
    boite->setTextFormat(format);
    boite->setBoxWidth(largeur, true);
    return boite;
}
} // namespace

BoutonResultat::BoutonResultat(QGraphicsItem *parent)
    : Container(parent), m_echelle(qMax<qreal>(1, MonSingleton::getInstance()->echelleTexte))
{
    m_bande = QRectF(bandeGauche, bandeMilieu - 35, bandeLargeur, 70);
    if (m_echelle <= 1) {
        m_fond = new Picture(BuiltInImages::get(QStringLiteral("boutonresultat.png")));
        m_fond->setSize(cote, cote);
        addChild(m_fond);
    }
    // The picture has transparent corners: this ground makes the whole square take the tap.
    graphics().fillRect(QRectF(0, 0, cote, cote), 0xFFFFFF, 0);

    // Every size is in the panel's own units: the page scales the panel, texts and all.
    m_score = texteCentre(tailleScore * qMin(m_echelle, scoreAuPlus), cote);
    addChild(m_score);
    m_score->setPlain(QStringLiteral("10/10"));

    if (m_echelle <= 1) {
        m_temps = texteCentre(tailleTemps, bandeLargeur);
    } else {
        // A wider band under the score, as tall as the longest time at the chosen size,
        // which may take two lines.
        m_bande = QRectF(30, 0, cote - 60, 0);
        m_temps = texteCentre(tailleTemps * m_echelle, m_bande.width() - 10);
    }
    addChild(m_temps);
    m_temps->setPlain(QStringLiteral("Temps\u202F: 99\u202Fmin 99\u202Fs"));
    if (m_echelle > 1) {
        m_score->setPos(0, 24);
        m_bande.moveTop(m_score->y() + m_score->boxHeight() + 12);
        m_bande.setHeight(m_temps->boxHeight() + 20);
        reserverActions(0);
    }
    placerTextes();
}

qreal BoutonResultat::reserverActions(qreal hauteurActions)
{
    if (m_echelle <= 1)
        return 292;
    const qreal haut = m_bande.bottom() + 24;
    m_hauteur = haut + hauteurActions + margeBas;
    dessinerFond();
    return haut;
}

void BoutonResultat::dessinerFond()
{
    graphics().clear();
    graphics().fillRoundRect(QRectF(0, 0, cote, m_hauteur), 44, bleuBord);
    graphics().fillRoundRect(QRectF(14, 14, cote - 28, m_hauteur - 28), 32, 0xFFFFFF);
    graphics().fillRoundRect(m_bande, 18, bleuBande);
}

void BoutonResultat::setText(const QString &leTexte)
{
    m_score->setPlain(leTexte);
    placerTextes();
}

void BoutonResultat::setTemps(const QString &leTexte, bool couleur)
{
    TextBox::Format format = m_temps->textFormat();
    format.colour = couleur ? 0x000000 : CouleursTexte::rouge;
    const qreal taille = tailleTemps * m_echelle;
    format.size = taille;
    m_temps->setTextFormat(format);
    m_temps->setPlain(leTexte);
    // A long time keeps to the band: a smaller size rather than a second line (at a larger
    // text size, rather than a third line or a line past the band's height).
    const qreal largeur = m_temps->textWidth();
    if (m_echelle <= 1 && largeur > bandeLargeur - 10) {
        format.size = tailleTemps * (bandeLargeur - 10) / largeur;
        m_temps->setTextFormat(format);
        m_temps->setPlain(leTexte);
    }
    while (m_echelle > 1 && m_temps->boxHeight() > m_bande.height() - 20 &&
           format.size > tailleTemps) {
        format.size = qMax(tailleTemps, format.size * 0.9);
        m_temps->setTextFormat(format);
        m_temps->setPlain(leTexte);
    }
    placerTextes();
}

QString BoutonResultat::texteScore() const
{
    return m_score->plainText();
}

QString BoutonResultat::texteTemps() const
{
    return m_temps->plainText();
}

quint32 BoutonResultat::couleurTemps() const
{
    return m_temps->textFormat().colour;
}

void BoutonResultat::placerTextes()
{
    if (m_echelle <= 1)
        m_score->setPos(0, 115 - m_score->boxHeight() / 2.0);
    m_temps->setPos(m_bande.left() + (m_echelle <= 1 ? 0 : 5),
                    m_bande.center().y() - m_temps->boxHeight() / 2.0);
}
