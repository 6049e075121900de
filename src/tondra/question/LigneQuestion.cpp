#include "tondra/question/LigneQuestion.h"

#include "kavel/singleton/MonSingleton.h"
#include "platform/Container.h"
#include "platform/ContentLoader.h"
#include "platform/DebugTrace.h"
#include "platform/DrawingLayer.h"
#include "platform/Picture.h"
#include "tondra/question/CreerSprite2.h"

qreal LigneQuestion::echelle()
{
    return qMax<qreal>(1, MonSingleton::getInstance()->rapportX);
}

int LigneQuestion::largeurNumero()
{
    return int(50 * echelle());
}

int LigneQuestion::xTexte()
{
    return int(55 * echelle());
}

int LigneQuestion::hauteurIllustration()
{
    return int(80 * echelle());
}

int LigneQuestion::largeurTexte(int largeur, bool avecImage)
{
    return largeur - int((avecImage ? 150 : 60) * echelle());
}

int LigneQuestion::hauteurQuestion(qreal hauteurTexte, bool avecImage)
{
    const int minimum = int((avecImage ? 90 : 50) * echelle());
    return hauteurTexte < minimum ? minimum : int(hauteurTexte);
}

int LigneQuestion::tailleReponse(const QString &reponse, int taillePolice)
{
    return reponse.size() <= longueurGrandeReponse ? taillePolice + 10 : taillePolice;
}

CreerSprite2 *LigneQuestion::creerCarte(const QString &reponse, const CreerSprite2 &question,
                                        int taillePolice)
{
    return new CreerSprite2(reponse, int(question.largeurNaturelle()),
                            tailleReponse(reponse, taillePolice), int(question.hauteurNaturelle()));
}

void LigneQuestion::dessinerCadre(DrawingLayer &graphics, int largeur, int hauteur)
{
    graphics.fillRect(QRectF(0, 0, largeur, hauteur), 0xFFFFFF, 0);
    graphics.line(QPointF(0, hauteur), QPointF(largeur, hauteur), 0x000000, 4);
    graphics.line(QPointF(largeurNumero(), 0), QPointF(largeurNumero(), hauteur), 0x000000, 4);
}

void LigneQuestion::chargerImage(Container *ligne, const QString &nom,
                                 std::function<void(const QImage &)> surChargement)
{
    const QString chemin = QStringLiteral("images/") + nom;
    if (auto erreur = ContentLoader::loadImage(chemin, ligne, std::move(surChargement)))
        DebugTrace::write(QStringLiteral("Unable to load URL: ") + *erreur);
}

Picture *LigneQuestion::placerImage(Container *ligne, const QImage &image, int largeur,
                                    int hauteurLigne)
{
    auto *illustration = new Picture(image);
    const qreal hauteurImage = hauteurIllustration();
    const qreal zoom =
        illustration->naturalHeight() > 0 ? hauteurImage / illustration->naturalHeight() : 1;
    illustration->setSize(illustration->naturalWidth() * zoom, hauteurImage);
    ligne->addChild(illustration);
    illustration->setPos(largeur - 95 * echelle(), (hauteurLigne - hauteurImage) / 2.0);
    return illustration;
}
