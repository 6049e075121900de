#include "tondra/question/LigneCarte.h"

#include "kavel/singleton/MonSingleton.h"
#include "platform/Picture.h"
#include "tondra/question/CreerSprite2.h"
#include "tondra/question/LigneQuestion.h"
#include "tondra/question/RetournementCarte.h"

#include <memory>

LigneCarte::LigneCarte(const QString &question, int numQuestion, const QString &fichierImage,
                       int largeur, const QString &reponse, QGraphicsItem *parent)
    : Container(parent), m_largeur(largeur), m_montimer(new RetournementCarte(this))
{
    const int f = MonSingleton::getInstance()->taillePolice;
    const bool avecImage = !fichierImage.isEmpty();
    m_largeurTexte = LigneQuestion::largeurTexte(m_largeur, avecImage);
    if (avecImage)
        LigneQuestion::chargerImage(this, fichierImage,
                                    [this](const QImage &image) { imageChargee(image); });

    m_numero = new CreerSprite2(QString::number(numQuestion), LigneQuestion::largeurNumero(), f);
    m_texteQuestion = new CreerSprite2(question, m_largeurTexte, f);
    // An answer longer than its question (a whole sentence) turns over whole on the question's
    // part, which is made tall enough for it.
    qreal hauteurTexte = m_texteQuestion->hauteurNaturelle();
    if (!reponse.isEmpty()) {
        const std::unique_ptr<CreerSprite2> carte(
            LigneQuestion::creerCarte(reponse, *m_texteQuestion, f));
        hauteurTexte = qMax(hauteurTexte, carte->hauteurNaturelle());
    }
    m_hauteurQuestion = LigneQuestion::hauteurQuestion(hauteurTexte, avecImage);
    m_hauteur = m_hauteurQuestion;
}

LigneCarte::~LigneCarte() = default;

void LigneCarte::placerQuestion()
{
    addChild(m_texteQuestion);
    m_texteQuestion->setPos(LigneQuestion::xTexte() + m_texteQuestion->largeurNaturelle() / 2.0,
                            m_hauteurQuestion / 2.0);
}

void LigneCarte::terminer(int hauteur)
{
    m_hauteur = hauteur;
    LigneQuestion::dessinerCadre(graphics(), m_largeur, m_hauteur);

    addChild(m_numero);
    m_numero->setPos(m_numero->largeurNaturelle() / 2.0, m_hauteurQuestion / 2.0);

    m_montimer->setQuestion(m_texteQuestion, m_largeurTexte / 10.0);
}

void LigneCarte::changerHauteur(int hauteur)
{
    if (hauteur == m_hauteur)
        return;
    m_hauteur = hauteur;
    graphics().clear();
    LigneQuestion::dessinerCadre(graphics(), m_largeur, m_hauteur);
}

void LigneCarte::setReponse(const QString &monTexte)
{
    m_reponse = monTexte;
    delete m_carteReponse;
    m_carteReponse = LigneQuestion::creerCarte(monTexte, *m_texteQuestion,
                                               MonSingleton::getInstance()->taillePolice);
    addChild(m_carteReponse);
    m_carteReponse->setPos(m_texteQuestion->pos());
    // The number and the picture stay above the card.
    addChild(m_numero);
    if (m_illustration)
        addChild(m_illustration);
    m_montimer->setReponse(m_carteReponse);
}

void LigneCarte::reponseVisible()
{
    if (!MonSingleton::getInstance()->cliquePossible)
        return;
    m_montimer->retourner();
}

qreal LigneCarte::delta() const
{
    return m_montimer->delta();
}

int LigneCarte::compteur() const
{
    return m_montimer->compteur();
}

int LigneCarte::etape() const
{
    return m_montimer->etape();
}

bool LigneCarte::enRetournement() const
{
    return m_montimer->enCours();
}

void LigneCarte::imageChargee(const QImage &image)
{
    m_illustration = LigneQuestion::placerImage(this, image, m_largeur, m_hauteur);
    emit illustrationChargee();
}
