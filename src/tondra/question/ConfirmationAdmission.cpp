#include "tondra/question/ConfirmationAdmission.h"

#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/texte/TypographieFrancaise.h"
#include "platform/Stage.h"
#include "platform/TextBox.h"
#include "tondra/question/TexteTestTrel.h"

#include <algorithm>

ConfirmationAdmission::ConfirmationAdmission(const QString &tapee, const QString &attendue,
                                             int largeurEcran, int hauteurEcran, int taillePolice,
                                             QGraphicsItem *parent)
    : Container(parent)
{
    const qreal f = taillePolice;
    graphics().fillRect(QRectF(0, 0, largeurEcran, hauteurEcran), 0x000000, 0.35);

    auto *panneau = new Container;
    addChild(panneau);
    const qreal largeur = 0.9 * largeurEcran;
    const qreal marge = f / 2;
    const qreal colonne = (largeur - 3 * marge) / 2;

    TextBox *question =
        texte(TypographieFrancaise::espacer(QStringLiteral("Compter cette réponse comme juste ?")),
              largeur - 2 * marge, f, 0x000000, true);
    panneau->addChild(question);
    question->setPos(marge, marge);
    qreal y = marge + question->boxHeight() + marge;

    TextBox *titreTapee = texte(QStringLiteral("Votre réponse"), colonne, 0.8 * f, 0x555555, true);
    TextBox *titreAttendue =
        texte(QStringLiteral("Réponse attendue"), colonne, 0.8 * f, 0x555555, true);
    panneau->addChild(titreTapee);
    panneau->addChild(titreAttendue);
    titreTapee->setPos(marge, y);
    titreAttendue->setPos(2 * marge + colonne, y);
    y += std::max(titreTapee->boxHeight(), titreAttendue->boxHeight());

    m_tapee = texte(tapee, colonne, f, TexteTestTrel::couleurFausse, false);
    m_attendue = texte(attendue, colonne, f, TexteTestTrel::couleurJuste, true);
    panneau->addChild(m_tapee);
    panneau->addChild(m_attendue);
    m_tapee->setPos(marge, y);
    m_attendue->setPos(2 * marge + colonne, y);
    const qreal hauteurReponses = std::max(m_tapee->boxHeight(), m_attendue->boxHeight());
    const QPointF hautSeparation(1.5 * marge + colonne, y - titreTapee->boxHeight());
    const QPointF basSeparation(1.5 * marge + colonne, y + hauteurReponses);
    y += hauteurReponses + marge;

    m_oui = new BoutonCouleur(QStringLiteral("Compter juste"), int(colonne), 0x1B7F2A, 0xFFFFFF,
                              int(f), false);
    m_non = new BoutonCouleur(QStringLiteral("Annuler"), int(colonne), 0xFFFFFF, 0x000000, int(f),
                              true);
    panneau->addChild(m_oui);
    panneau->addChild(m_non);
    m_non->setPos(marge, y);
    m_oui->setPos(2 * marge + colonne, y);
    y += m_oui->corps().height() + marge;

    panneau->graphics().fillRoundRect(QRectF(0, 0, largeur, y), f / 2, 0xFFFFFF);
    panneau->graphics().line(hautSeparation, basSeparation, 0xBBBBBB, 1);
    panneau->setPos((largeurEcran - largeur) / 2, std::max(0.0, (hauteurEcran - y) / 2));

    // The second tap of a double tap on an answer is not for the row under the question.
    connect(m_oui, &Container::clicked, this, [this](const PointerEvent &) {
        if (Stage *stage = Stage::instance())
            stage->endTap();
        emit acceptee();
    });
    connect(m_non, &Container::clicked, this, [this](const PointerEvent &) {
        if (Stage *stage = Stage::instance())
            stage->endTap();
        emit refusee();
    });
}

TextBox *ConfirmationAdmission::texte(const QString &contenu, qreal largeur, qreal taille,
                                      quint32 couleur, bool gras)
{
    auto *boite = new TextBox;
    TextBox::Format format;
    format.size = taille;
    format.colour = couleur;
    format.bold = gras;
    format.alignment = Qt::AlignHCenter;
    format.fitLongWords = true;
    boite->setTextFormat(format);
    boite->setBoxWidth(largeur, true);
    boite->setPlain(contenu);
    return boite;
}
