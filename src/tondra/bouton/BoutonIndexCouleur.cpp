#include "tondra/bouton/BoutonIndexCouleur.h"

#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/TexteFormat.h"
#include "kavel/texte/TypographieFrancaise.h"
#include "platform/TextBox.h"

#include <QFontMetricsF>

namespace {
quint32 couleurResultat(int valeur)
{
    switch (valeur) {
    case 1:
        return 0xFF0000;
    case 2:
        return 0xFFA500;
    case 3:
        return 0x00FF00;
    default:
        return 0;
    }
}
} // namespace

BoutonIndexCouleur::BoutonIndexCouleur(const QString &nom1, const QString &nom2, int largeurBouton,
                                       quint32 couleurTexte, quint32 couleurDeFond,
                                       QGraphicsItem *parent)
    : Container(parent), m_largeur(largeurBouton)
{
    setMouseChildren(false);
    const qreal L = largeurBouton;
    const qreal d = L / 10;
    graphics().fillRect(QRectF(0, 0, L, L), couleurDeFond);

    TextBox::Format format;
    format.families = TexteFormat::familles(QStringLiteral("Arial, Helvetica, sans-serif"));
    format.bold = true;
    format.colour = couleurTexte;
    format.alignment = Qt::AlignHCenter;

    // The names follow the chosen text size, each as large as the tile's width lets it be on
    // its one line, and both above the dots' row.
    const qreal echelle = qMax<qreal>(1, MonSingleton::getInstance()->echelleTexte);
    auto taillePour = [&](const QString &texte, qreal taille) {
        TextBox::Format f = format;
        f.size = taille;
        const qreal largeur = QFontMetricsF(TextBox::fontFor(f)).horizontalAdvance(texte);
        return largeur > 0.94 * L ? qMax(taille / echelle, taille * 0.94 * L / largeur) : taille;
    };
    const QString texte1 = TypographieFrancaise::espacer(nom1);
    const QString texte2 = TypographieFrancaise::espacer(nom2);
    qreal taille1 = 2 * d;
    qreal taille2 = 3 * d / 1.3;
    if (echelle > 1) {
        taille1 = taillePour(texte1, taille1 * echelle);
        taille2 = taillePour(texte2, taille2 * echelle);
    }
    if (!nom1.isEmpty()) {
        m_texte1 = new TextBox;
        m_texte1->setBoxWidth(L);
        PointerInput::setTransparent(m_texte1, true);
        addChild(m_texte1);
        m_texte1->setPlain(texte1);
    }
    m_texte2 = new TextBox;
    m_texte2->setBoxWidth(L);
    PointerInput::setTransparent(m_texte2, true);
    addChild(m_texte2);
    m_texte2->setPlain(texte2);
    m_format = format;
    m_echelle = echelle;
    placerNoms(taille1, taille2);
    // Larger names stay above the dots' row (its top at 0.8 L).
    for (int essai = 0; echelle > 1 && essai < 4; ++essai) {
        const qreal haut = m_texte1 ? m_texte1->y() : m_texte2->y();
        const qreal bas = m_texte2->y() + m_texte2->boxHeight();
        if (bas <= L - 2 * d)
            break;
        const qreal rapport = qMax<qreal>(0.5, (L - 2 * d - haut) / (bas - haut));
        taille1 = qMax(2 * d, taille1 * rapport);
        taille2 = qMax(3 * d / 1.3, taille2 * rapport);
        placerNoms(taille1, taille2);
    }

    m_points = new Container;
    addChild(m_points);
}

void BoutonIndexCouleur::placerNoms(qreal taille1, qreal taille2)
{
    const qreal L = m_largeur;
    const qreal d = L / 10;
    TextBox::Format format = m_format;
    if (m_texte1) {
        format.size = taille1;
        m_texte1->setTextFormat(format);
        m_texte1->setPlain(m_texte1->plainText());
        m_texte1->setPos(0, m_echelle > 1 ? 0.6 * d : d);
    }
    format.size = taille2;
    m_texte2->setTextFormat(format);
    m_texte2->setPlain(m_texte2->plainText());
    if (m_echelle <= 1)
        m_texte2->setPos(0, m_texte1 ? 4 * d : 3 * d);
    else if (m_texte1)
        m_texte2->setPos(0, m_texte1->y() + m_texte1->boxHeight());
    else
        m_texte2->setPos(0, qMax(0.3 * d, (L - 2 * d - m_texte2->boxHeight()) / 2));
}

void BoutonIndexCouleur::unifierNoms(const QList<BoutonIndexCouleur *> &tuiles)
{
    // Two kinds of tile: with a name over the name (a phase's), and with one name alone.
    for (const bool avecNom1 : {true, false}) {
        std::optional<qreal> taille1;
        std::optional<qreal> taille2;
        for (const BoutonIndexCouleur *tuile : tuiles) {
            if (!tuile || bool(tuile->m_texte1) != avecNom1)
                continue;
            const qreal t2 = tuile->m_texte2->textFormat().size;
            taille2 = taille2 ? qMin(*taille2, t2) : t2;
            if (tuile->m_texte1) {
                const qreal t1 = tuile->m_texte1->textFormat().size;
                taille1 = taille1 ? qMin(*taille1, t1) : t1;
            }
        }
        for (BoutonIndexCouleur *tuile : tuiles)
            if (tuile && bool(tuile->m_texte1) == avecNom1)
                tuile->placerNoms(taille1.value_or(0), *taille2);
    }
}

void BoutonIndexCouleur::setSujet(const QString &sujet)
{
    const qreal L = m_largeur;
    const qreal d = L / 10;
    if (sujet.trimmed().isEmpty())
        return;
    if (!m_sujet) {
        m_sujet = new TextBox;
        PointerInput::setTransparent(m_sujet, true);
        addChild(m_sujet);
    }
    // The topic needs the room more than the name: at a large text size the name keeps at
    // most a quarter over its designed size, and the topic starts larger.
    const qreal echelle = qMax<qreal>(1, MonSingleton::getInstance()->echelleTexte);
    TextBox::Format formatNom = m_texte2->textFormat();
    if (formatNom.size > 1.25 * 3 * d / 1.3) {
        formatNom.size = 1.25 * 3 * d / 1.3;
        const QString nom = m_texte2->plainText();
        m_texte2->setTextFormat(formatNom);
        m_texte2->setPlain(nom);
    }
    if (!m_texte1)
        m_texte2->setPos(0, 1.2 * d);
    const qreal haut = m_texte2->y() + m_texte2->boxHeight();
    const qreal bas = L - 0.5 * d;
    TextBox::Format format = m_texte2->textFormat();
    format.bold = false;
    format.fitLongWords = true;
    m_sujet->setBoxWidth(L - 0.6 * d);
    // As large as the room under the name allows, from 1.8 d down, with every word whole on
    // its line, and never below six tenths of the page's text: smaller would not be read.
    const QStringList mots = sujet.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const qreal lisible = qMax(1.0 * d, 0.6 * MonSingleton::getInstance()->taillePolice);
    for (qreal taille = 1.8 * d * qMin<qreal>(echelle, 1.4);; taille -= 0.1 * d) {
        format.size = taille;
        m_sujet->setTextFormat(format);
        m_sujet->setPlain(TypographieFrancaise::espacer(sujet));
        const QFontMetricsF mesure(TextBox::fontFor(format));
        qreal motLePlusLong = 0;
        for (const QString &mot : mots)
            motLePlusLong = qMax(motLePlusLong, mesure.horizontalAdvance(mot));
        const bool tient = haut + m_sujet->boxHeight() <= bas && motLePlusLong <= L - 0.8 * d;
        if (tient || taille - 0.1 * d < lisible)
            break;
    }
    m_sujet->setPos(0.3 * d, haut + (bas - haut - m_sujet->boxHeight()) / 2);
    addChild(m_points);
}

void BoutonIndexCouleur::dessinerPoint(const QList<int> &tabPoint)
{
    const qreal L = m_largeur;
    // With the newest score shown at the right, the five slots close up to leave it room.
    const bool avecScore = m_scoreAffiche;
    const qreal r = avecScore ? L / 18 : L / 14;
    const qreal g = avecScore ? L / 27 : L / 21;

    // Dots stay above the texts even if the tile was given more children since.
    addChild(m_points);
    // The menu redraws every tile after each marked fiche; only that fiche's dots change.
    if (m_resultatsDessines == tabPoint)
        return;
    m_resultatsDessines = tabPoint;
    m_points->graphics().clear();
    m_pointsDessines.clear();
    // The newest score reads on any tile colour on a white disc of its own, inside the tile.
    if (avecScore)
        m_points->graphics().fillCircle(centreScore(), rayonScore(), 0xFFFFFF);

    for (int i = 0; i < 5; ++i) {
        const qsizetype source = 4 - i;
        const int v = source < tabPoint.size() ? tabPoint.at(source) : 0;
        const quint32 couleur = couleurResultat(v);
        if (v < 1 || v > 3)
            continue;
        const QPointF centre(g + (2 * i + 1) * r + i * g, L - g - r);
        // A thin white ring keeps a red dot visible on the red tile.
        m_points->graphics().fillCircle(centre, r + qMax<qreal>(1, L / 60.0), 0xFFFFFF);
        m_points->graphics().fillCircle(centre, r, couleur);
        m_pointsDessines.append({centre, r, couleur});
    }
    // The number is read on the disc this layer holds: it stays above it.
    if (m_dernierScore)
        addChild(m_dernierScore);
}

qreal BoutonIndexCouleur::rayonScore() const
{
    return 0.1 * m_largeur;
}

QPointF BoutonIndexCouleur::centreScore() const
{
    // The disc keeps a small margin from the tile's right and bottom edges.
    const qreal L = m_largeur;
    const qreal marge = qMax<qreal>(1, L / 60.0);
    return QPointF(L - rayonScore() - 2 * marge, L - rayonScore() - marge);
}

void BoutonIndexCouleur::afficherDernierScore(int score)
{
    const bool avant = m_scoreAffiche;
    const QString texte = QString::number(score);
    m_scoreAffiche = score >= 0;
    if (score < 0) {
        if (m_dernierScore)
            m_dernierScore->setVisible(false);
    } else {
        const qreal L = m_largeur;
        if (!m_dernierScore) {
            m_dernierScore = new TextBox;
            TextBox::Format format;
            format.families = TexteFormat::familles(QStringLiteral("Arial, Helvetica, sans-serif"));
            format.bold = true;
            format.size = L / 6;
            format.colour = 0x000000;
            format.alignment = Qt::AlignHCenter;
            m_dernierScore->setTextFormat(format);
            m_dernierScore->setBoxWidth(2 * rayonScore(), false);
            PointerInput::setTransparent(m_dernierScore, true);
            addChild(m_dernierScore);
        }
        if (m_dernierScore->plainText() != texte || !avant) {
            m_dernierScore->setPlain(texte);
            m_dernierScore->setVisible(true);
            // Level with the dots, on the white disc drawn with them.
            const QPointF centre = centreScore();
            m_dernierScore->setPos(centre.x() - rayonScore(),
                                   centre.y() - m_dernierScore->boxHeight() / 2);
        }
    }
    const bool apres = m_scoreAffiche;
    // Above the dots' layer, which holds its disc.
    if (m_dernierScore)
        addChild(m_dernierScore);
    if (avant != apres && m_resultatsDessines) {
        // The dots' slots depend on whether the number is there.
        const QList<int> points = *m_resultatsDessines;
        m_resultatsDessines.reset();
        dessinerPoint(points);
    }
}
