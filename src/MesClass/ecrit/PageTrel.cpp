#include "MesClass/ecrit/PageTrel.h"

#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "scroll/ScrollView.h"
#include "scroll/SizeInt.h"
#include "tondra/question/TexteQuestionTrel.h"

PageTrel::PageTrel()
{
    ajouterBoutonRetour();
    const int hauteurBarre = hauteurTitre();
    scrollView = creerScrollView(hauteurBarre, hauteurEcran - hauteurBarre);
}

PageTrel::~PageTrel() = default;

TexteQuestionTrel *PageTrel::ajouterLigne(const QString &texte, int numero, const QString &image,
                                          const QString &reponse)
{
    auto *ligne = new TexteQuestionTrel(texte, numero, image, singleton->largeurEcran, reponse);
    conteneur->addChild(ligne);
    ligne->setPos(0, m_p);
    connect(ligne, &Container::clicked, this,
            [this, ligne](const PointerEvent &) { mouseClique(ligne); });
    m_p += ligne->hauteur();
    lignes.append(ligne);
    if (!reponse.isEmpty())
        ligne->setReponse(reponse);
    return ligne;
}

void PageTrel::ajouterBouton2(const QString &texte, qreal y)
{
    delete bouton2.data();
    bouton2 = new BoutonCouleur(texte, int(0.8 * largeurEcran), singleton->couleurBouton, 0xFFFFFF,
                                int(1.5 * singleton->taillePolice));
    conteneur->addChild(bouton2);
    bouton2->setPos(largeurEcran / 2.0 - bouton2->corps().width() / 2,
                    y - bouton2->corps().height());
    connect(bouton2, &Container::clicked, this, [this](const PointerEvent &) {
        if (singleton->cliquePossible)
            singleton->dispatcherEvenement.dispatch(EventNames::exterieur, QString());
    });
}

void PageTrel::finirDisposition()
{
    m_hauteurContenu = m_p;
    if (bouton2)
        m_hauteurContenu = qMax(m_hauteurContenu, int(bouton2->y() + bouton2->corps().height()));
    scrollView->setContentSize(SizeInt(largeurEcran, m_hauteurContenu));
    conteneur->graphics().clear();
    conteneur->graphics().fillRect(QRectF(0, 0, largeurEcran, m_hauteurContenu), 0xFFFFFF, 0);
}

void PageTrel::mouseClique(TexteQuestionTrel *ligne)
{
    if (singleton->cliquePossible)
        ligne->reponseVisible();
}

void PageTrel::quitterPage()
{
    if (bouton2)
        QObject::disconnect(bouton2, nullptr, this, nullptr);
    for (TexteQuestionTrel *ligne : std::as_const(lignes))
        QObject::disconnect(ligne, nullptr, this, nullptr);
    libererScrollView(scrollView);
    lignes.clear();
}
