#include "tondra/question/BoutonResultat.h"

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

BoutonResultat::BoutonResultat(QGraphicsItem *parent) : Container(parent)
{
    m_fond = new Picture(BuiltInImages::get(QStringLiteral("boutonresultat.png")));
    m_fond->setSize(cote, cote);
    addChild(m_fond);
    // The picture has transparent corners: this ground makes the whole square take the tap.
    graphics().fillRect(QRectF(0, 0, cote, cote), 0xFFFFFF, 0);

    // Every size is in the panel's own units: the page scales the panel, texts and all.
    m_score = texteCentre(80, cote);
    addChild(m_score);
    m_score->setPlain(QStringLiteral("10/10"));

    m_temps = texteCentre(tailleTemps, bandeLargeur);
    addChild(m_temps);
    m_temps->setPlain(QStringLiteral("Temps\u202F: 99\u202Fmin 99\u202Fs"));
    placerTextes();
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
    format.size = tailleTemps;
    m_temps->setTextFormat(format);
    m_temps->setPlain(leTexte);
    // A long time keeps to the band: a smaller size rather than a second line.
    const qreal largeur = m_temps->textWidth();
    if (largeur > bandeLargeur - 10) {
        format.size = tailleTemps * (bandeLargeur - 10) / largeur;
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
    m_score->setPos(0, 115 - m_score->boxHeight() / 2.0);
    m_temps->setPos(bandeGauche, bandeMilieu - m_temps->boxHeight() / 2.0);
}
