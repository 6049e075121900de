#include "MesClass/apprendre/LigneAdmise.h"

#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/TypographieFrancaise.h"
#include "platform/TextBox.h"
#include "tondra/question/TexteTestTrel.h"

#include <QRegularExpression>

#include <cmath>

namespace {
TextBox *texte(Container *ligne, const QString &contenu, qreal taille, quint32 couleur, bool gras,
               qreal largeur)
{
    auto *boite = new TextBox;
    TextBox::Format format;
    // At the text size the candidate chose.
    format.size = taille * MonSingleton::getInstance()->echelleTexte;
    format.colour = couleur;
    format.bold = gras;
    format.breakLongWords = true;
    boite->setTextFormat(format);
    boite->setBoxWidth(largeur, true);
    boite->setPlain(contenu);
    ligne->addChild(boite);
    return boite;
}
} // namespace

LigneAdmise::LigneAdmise(const QString &question, const QString &forme, int largeur,
                         int taillePolice, quint32 couleurBouton, QGraphicsItem *parent)
    : Container(parent)
{
    const qreal marge = taillePolice / 2.0;
    qreal y = marge / 2;
    // The bank's questions carry line breaks as markup: shown here as plain text.
    static const QRegularExpression balise(QStringLiteral("<[^>]*>"));
    QString simple = question;
    simple.replace(QStringLiteral("<br/>"), QStringLiteral(" "));
    simple.remove(balise);
    m_question = texte(this, TypographieFrancaise::espacer(simple.simplified()), taillePolice,
                       0x000000, false, largeur - 2 * marge);
    m_question->setPos(marge, y);
    y += m_question->boxHeight() + marge / 4;
    m_forme = texte(this, TypographieFrancaise::espacer(QStringLiteral("Comptée juste : ")) + forme,
                    taillePolice, TexteTestTrel::couleurJuste, true, largeur - 2 * marge);
    m_forme->setPos(marge, y);
    y += m_forme->boxHeight() + marge / 2;

    m_retirer = new BoutonCouleur(QStringLiteral("Retirer"), int(0.4 * largeur), couleurBouton,
                                  0xFFFFFF, taillePolice);
    addChild(m_retirer);
    m_retirer->setPos(largeur - marge - m_retirer->corps().width(), y);
    y += m_retirer->corps().height();
    connect(m_retirer, &Container::clicked, this, [this](const PointerEvent &) {
        if (MonSingleton::getInstance()->cliquePossible)
            emit retraitDemande();
    });

    m_hauteur = int(std::ceil(y + marge / 2));
    graphics().fillRect(QRectF(0, 0, largeur, m_hauteur), 0xFFFFFF, 0);
    graphics().line(QPointF(0, m_hauteur), QPointF(largeur, m_hauteur), 0x000000, 2);
}
