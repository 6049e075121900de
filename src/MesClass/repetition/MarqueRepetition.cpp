#include "MesClass/repetition/MarqueRepetition.h"

#include "kavel/texte/TexteFormat.h"
#include "platform/TextBox.h"
#include "tondra/bouton/BoutonIndexCouleur.h"

namespace {
quint32 couleurNote(const QString &note)
{
    if (note == QStringLiteral("3"))
        return 0x1E7B34;
    if (note == QStringLiteral("2"))
        return 0xB35C00;
    if (note == QStringLiteral("1"))
        return 0xC0392B;
    return 0x000000;
}
} // namespace

MarqueRepetition::MarqueRepetition(const QString &note, qreal cote, QGraphicsItem *parent)
    : Container(parent), m_note(note)
{
    setMouseEnabled(false);
    const qreal rayon = cote / 2;
    const quint32 couleur = couleurNote(note);
    graphics().fillCircle(QPointF(rayon, rayon), rayon, couleur);
    graphics().fillCircle(QPointF(rayon, rayon), rayon * 0.84, 0xFFFFFF);

    TextBox::Format format;
    format.families = TexteFormat::familles(QStringLiteral("Arial, Helvetica, sans-serif"));
    format.bold = true;
    format.size = cote * 0.62;
    format.colour = couleur;
    format.alignment = Qt::AlignHCenter;
    auto *texte = new TextBox;
    texte->setTextFormat(format);
    texte->setBoxWidth(cote);
    texte->setPlain(note);
    texte->setPos(0, (cote - texte->boxHeight()) / 2);
    PointerInput::setTransparent(texte, true);
    addChild(texte);
}

MarqueRepetition *MarqueRepetition::de(BoutonIndexCouleur *tuile)
{
    if (!tuile)
        return nullptr;
    for (QGraphicsItem *enfant : tuile->children())
        if (auto *marque = qobject_cast<MarqueRepetition *>(enfant->toGraphicsObject()))
            return marque;
    return nullptr;
}

void MarqueRepetition::poser(BoutonIndexCouleur *tuile, const QString &note)
{
    if (!tuile)
        return;
    MarqueRepetition *avant = de(tuile);
    if (avant && avant->note() == note)
        return;
    delete avant;
    if (note.isEmpty())
        return;
    const qreal cote = tuile->largeurBouton() * 0.3;
    auto *marque = new MarqueRepetition(note, cote);
    marque->setPos(tuile->largeurBouton() - cote - tuile->largeurBouton() * 0.04,
                   tuile->largeurBouton() * 0.04);
    tuile->addChild(marque);
}
