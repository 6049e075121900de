#include "kavel/singleton/MonSingleton.h"

MonSingleton::MonSingleton(SingletonEnforcer) {}

MonSingleton *MonSingleton::getInstance()
{
    static MonSingleton instance{SingletonEnforcer()};
    return &instance;
}

void MonSingleton::reinitialiser()
{
    largeurEcran = 320;
    hauteurEcran = 480;
    rapportX = 1;
    taillePolice = 20;
    hauteurVue = 300;
    police = QStringLiteral("Arial, Helvetica, sans-serif");
    couleurBouton = 0x6473B4;
    couleurBarre = 0xE02F35;
    tablette = true;
    cliquePossible = true;
    echelleTexte = 1;
    dispatcherEvenement.clear();
    dispatchChangerPage.clear();
    dispatchBtRetourPage.clear();
    dispatchRevenirA.clear();
    dispatcherTranslation.clear();
}

void MonSingleton::setTranslation(qreal newTranslation, bool debutTranslation)
{
    dispatcherTranslation.dispatch(newTranslation * rapportX, debutTranslation);
    if (debutTranslation)
        cliquePossible = false;
}
