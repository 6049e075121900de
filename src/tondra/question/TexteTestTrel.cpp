#include "tondra/question/TexteTestTrel.h"

#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "tondra/question/CarreCouleur.h"
#include "tondra/question/InputTexteTrel.h"
#include "tondra/question/LigneQuestion.h"

TexteTestTrel::TexteTestTrel(const QString &questioh, int numQuestion, const QString &fichierImage,
                             int largeur, QGraphicsItem *parent)
    : LigneCarte(questioh, numQuestion, fichierImage, largeur, parent), m_question(questioh),
      m_fichierImage(fichierImage), m_numeroQuestion(numQuestion)
{
    MonSingleton *singleton = MonSingleton::getInstance();
    const int h = hauteurQuestion();
    inputReponseY = h;

    const int xReponse = LigneQuestion::xTexte();
    m_champ =
        new InputTexteTrel(LigneQuestion::largeurTexte(largeur, false), singleton->taillePolice);
    addChild(m_champ);
    m_champ->setPos(xReponse, h);
    singleton->dispatcherEvenement.dispatch(EventNames::inputReponseX, QString::number(xReponse));
    singleton->dispatcherEvenement.dispatch(EventNames::largeurInputQuestion,
                                            QString::number(m_champ->largeur()));
    connect(m_champ, &Container::clicked, this, [this](const PointerEvent &) {
        if (!MonSingleton::getInstance()->cliquePossible)
            return;
        MonSingleton::getInstance()->dispatcherEvenement.dispatch(
            EventNames::stageText, QString::number(m_numeroQuestion));
    });

    placerQuestion();

    const int hauteurLigne = h + m_champ->hauteur() + 4;
    m_carre = new CarreCouleur(LigneQuestion::largeurNumero(), hauteurLigne);
    addChild(m_carre);
    m_carre->setPos(0, 0);

    terminer(hauteurLigne);
}

TexteTestTrel::~TexteTestTrel() = default;

void TexteTestTrel::setPosy(int valeur)
{
    posiY = valeur + inputReponseY;
}

QString TexteTestTrel::getReponse() const
{
    return m_champ->getText();
}

void TexteTestTrel::setInputReponse(const QString &laReponse)
{
    m_champ->setText(laReponse);
}

void TexteTestTrel::setCouleurCarre(bool valeur)
{
    m_couleurBoolean = valeur;
    m_carre->setCouleur(valeur);
}
