#pragma once

#include "kavel/singleton/EventChannel.h"

#include <QString>

class ExtendsClass;

/// @brief The one shared state of the app: screen metrics, font and colours, the touch flag,
/// the drag/click gate and the four event channels. Reached through getInstance().
class MonSingleton final
{
    class SingletonEnforcer
    {
        friend class MonSingleton;
        SingletonEnforcer() = default;
    };

public:
    explicit MonSingleton(SingletonEnforcer);
    MonSingleton(const MonSingleton &) = delete;
    MonSingleton &operator=(const MonSingleton &) = delete;

    static MonSingleton *getInstance();

    /// Puts every field back to its value at creation and empties the channels (tests).
    void reinitialiser();

    /// Publishes a drag translation (scaled by rapportX); the start of a drag closes the gate.
    void setTranslation(qreal newTranslation, bool debutTranslation);

    int largeurEcran = 320;
    int hauteurEcran = 480;
    qreal rapportX = 1;
    int taillePolice = 20;
    int hauteurVue = 300;
    QString police = QStringLiteral("Arial, Helvetica, sans-serif");
    quint32 couleurBouton = 0x6473B4;
    quint32 couleurBarre = 0xE02F35;
    bool tablette = true;
    bool cliquePossible = true;
    /// The text size the user chose, a factor of every text's size (1 = as designed).
    qreal echelleTexte = 1;

    /// General channel: (event name, one text value). Names are in EventNames.h.
    EventChannel<const QString &, const QString &> dispatcherEvenement;
    EventChannel<ExtendsClass *> dispatchChangerPage;
    EventChannel<> dispatchBtRetourPage;
    /// Leaves every page above this one (each through its own leaving routine), so that it
    /// shows again; nothing happens when it is not on the stack.
    EventChannel<ExtendsClass *> dispatchRevenirA;
    EventChannel<qreal, bool> dispatcherTranslation;
};
