#include "tondra/texte/LienDansTexte.h"

namespace tondra {

LienDansTexte::LienDansTexte(const QString &adresse, const QList<QRectF> &lignes,
                             QGraphicsItem *parent)
    : Container(parent), m_adresse(adresse), m_lignes(lignes)
{
    for (const QRectF &ligne : lignes)
        m_cadre = m_cadre.isNull() ? ligne : m_cadre.united(ligne);
    // Taps go through to the text, which opens the link under them.
    PointerInput::setTransparent(this, true);
}

QPointF LienDansTexte::pointAppui() const
{
    return m_lignes.isEmpty() ? m_cadre.center() : m_lignes.first().center();
}

} // namespace tondra
