#include "tondra/texte/AireDeTexte.h"

#include "kavel/texte/TypographieFrancaise.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/singleton/OuvrirAdresse.h"
#include "kavel/texte/TexteFormat.h"
#include "tondra/texte/LienDansTexte.h"

#include <QUrl>

namespace tondra {

AireDeTexte::AireDeTexte(int _taillePolice, int largeur, QGraphicsItem *parent)
    : Container(parent), taillePolice(_taillePolice)
{
    m_format.size = taillePolice;
    m_format.families = TexteFormat::familles(QStringLiteral("Arial, Helvetica, sans-serif"));
    m_texte = new TextBox;
    m_texte->setBoxWidth(largeur);
    m_texte->setTextFormat(m_format);
    m_texte->setPlain(QStringLiteral("????"));
    addChild(m_texte);
    connect(this, &Container::clicked, this, &AireDeTexte::ouvrirLien);
}

void AireDeTexte::setText(const QString &monTexte)
{
    TextBox::Format format = m_format;
    format.size *= MonSingleton::getInstance()->echelleTexte;
    // A word wider than the page (a large text size on a phone) breaks instead of running off.
    format.fitLongWords = true;
    m_texte->setTextFormat(format);
    m_texte->setMarkup(TypographieFrancaise::espacerMarkup(monTexte));
    placerLiens(monTexte);
}

void AireDeTexte::placerLiens(const QString &monTexte)
{
    for (LienDansTexte *ancien : std::as_const(m_liens))
        delete ancien;
    m_liens.clear();
    // Only a text that holds a link is laid out now to find it.
    if (!monTexte.contains(QLatin1String("href"), Qt::CaseInsensitive))
        return;
    for (const TextBox::Anchor &lien : m_texte->anchors()) {
        QList<QRectF> lignes;
        for (const QRectF &ligne : lien.lineRects)
            lignes.append(m_texte->mapRectToParent(ligne));
        if (lignes.isEmpty())
            continue;
        auto *repere = new LienDansTexte(lien.href, lignes);
        addChild(repere);
        m_liens.append(repere);
    }
}

QString AireDeTexte::getText() const
{
    return m_texte->plainText();
}

void AireDeTexte::gras(const QString &monTexte)
{
    m_format.bold = monTexte == QLatin1String("true");
}

void AireDeTexte::italique(const QString &monTexte)
{
    m_format.italic = monTexte == QLatin1String("true");
}

void AireDeTexte::couleur(const QString &monTexte)
{
    if (!monTexte.isEmpty())
        m_format.colour = TexteFormat::couleur(monTexte);
}

void AireDeTexte::taille(const QString &monTexte)
{
    if (monTexte.isEmpty())
        return;
    bool ok = false;
    const double facteur = monTexte.trimmed().toDouble(&ok);
    if (ok && facteur > 0)
        m_format.size = taillePolice * facteur;
}

void AireDeTexte::align(const QString &monTexte)
{
    const QString valeur = monTexte.toLower();
    if (valeur == QLatin1String("center"))
        m_format.alignment = Qt::AlignHCenter;
    else if (valeur == QLatin1String("right"))
        m_format.alignment = Qt::AlignRight;
    else
        m_format.alignment = Qt::AlignLeft;
}

void AireDeTexte::ouvrirLien(const PointerEvent &event)
{
    // A click that ends a scroll drag is not a tap on the link.
    if (event.target != this || !MonSingleton::getInstance()->cliquePossible)
        return;
    const QString adresse = m_texte->anchorAt(m_texte->mapFromScene(event.scenePos));
    if (!adresse.isEmpty())
        OuvrirAdresse::ouvrir(QUrl(adresse));
}

} // namespace tondra
