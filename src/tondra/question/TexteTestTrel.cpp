#include "tondra/question/TexteTestTrel.h"

#include <cmath>

#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/TypographieFrancaise.h"
#include "tondra/question/CarreCouleur.h"
#include "tondra/question/InputTexteTrel.h"
#include "platform/TextBox.h"
#include "tondra/question/LigneQuestion.h"

TexteTestTrel::TexteTestTrel(const QString &questioh, int numQuestion, const QString &fichierImage,
                             int largeur, const QString &reponse, QGraphicsItem *parent)
    : LigneCarte(questioh, numQuestion, fichierImage, largeur, reponse, parent),
      m_question(questioh), m_fichierImage(fichierImage), m_numeroQuestion(numQuestion)
{
    MonSingleton *singleton = MonSingleton::getInstance();
    const int h = hauteurQuestion();
    inputReponseY = h;

    const int xReponse = LigneQuestion::xTexte();
    // The typed answer follows the chosen text size, as the question does.
    m_champ = new InputTexteTrel(LigneQuestion::largeurTexte(largeur, false),
                                 int(singleton->taillePolice * singleton->echelleTexte));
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

    m_hauteurSansCorrection = hauteurLigne;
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

void TexteTestTrel::afficherCorrection(bool juste)
{
    setCouleurCarre(juste);
    m_champ->setCouleurTexte(juste ? couleurJuste : couleurFausse);
    // Marked, the typed answer shows whole, a sentence included.
    m_champ->setEntier(true);
    const int hauteurMarquee = hauteurQuestion() + m_champ->hauteur() + 4;
    if (juste || reponse().isEmpty()) {
        if (m_correction)
            m_correction->setVisible(false);
        if (m_admission)
            m_admission->setVisible(false);
        changerHauteur(hauteurMarquee);
        m_carre->setHauteur(hauteurMarquee);
        return;
    }
    if (!m_correction) {
        m_correction = new TextBox;
        TextBox::Format format;
        // At the chosen text size, like the question above it.
        format.size =
            MonSingleton::getInstance()->taillePolice * MonSingleton::getInstance()->echelleTexte;
        format.bold = true;
        format.colour = couleurJuste;
        format.alignment = Qt::AlignHCenter;
        format.fitLongWords = true;
        m_correction->setTextFormat(format);
        m_correction->setBoxWidth(m_champ->largeur(), true);
        addChild(m_correction);
    }
    m_correction->setPos(m_champ->x(), m_champ->y() + m_champ->hauteur() + 2);
    m_correction->setPlain(
        TypographieFrancaise::espacer(QStringLiteral("Réponse attendue : ") + reponse()));
    m_correction->setVisible(true);
    int hauteurLigne = hauteurMarquee + int(std::ceil(m_correction->boxHeight())) + 4;
    // A blank answer has nothing to claim.
    const bool admissible = !getReponse().trimmed().isEmpty();
    if (admissible && !m_admission) {
        const int f = MonSingleton::getInstance()->taillePolice;
        m_admission = new BoutonCouleur(QStringLiteral("Compter comme juste"),
                                        qMin(m_champ->largeur(), 12 * f), 0xFFFFFF,
                                        CouleursTexte::bleuAction, int(0.8 * f), true);
        addChild(m_admission);
        connect(m_admission, &Container::clicked, this, [this](const PointerEvent &) {
            if (MonSingleton::getInstance()->cliquePossible)
                emit admissionDemandee();
        });
    }
    if (m_admission) {
        m_admission->setVisible(admissible);
        if (admissible) {
            m_admission->setPos(m_champ->x() +
                                    (m_champ->largeur() - m_admission->corps().width()) / 2,
                                hauteurLigne);
            hauteurLigne += int(std::ceil(m_admission->corps().height())) + 6;
        }
    }
    changerHauteur(hauteurLigne);
    m_carre->setHauteur(hauteurLigne);
}

void TexteTestTrel::effacerCorrection()
{
    m_champ->setCouleurTexte(InputTexteTrel::couleurSaisie);
    m_champ->setEntier(false);
    if (m_correction)
        m_correction->setVisible(false);
    if (m_admission)
        m_admission->setVisible(false);
    changerHauteur(m_hauteurSansCorrection);
    m_carre->setHauteur(m_hauteurSansCorrection);
    m_carre->effacer();
    m_couleurBoolean = false;
    // A card left on its answer rests on the question again.
    if (!reponse().isEmpty() && etape() != 1)
        setReponse(reponse());
}

bool TexteTestTrel::correctionVisible() const
{
    return m_correction && m_correction->isVisible();
}

bool TexteTestTrel::admissionVisible() const
{
    return m_admission && m_admission->isVisible();
}
