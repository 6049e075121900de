#include "Main.h"

#include "MesClass/PageIndex.h"
#include "MesClass/ReglagesApp.h"
#include "kavel/singleton/MonSingleton.h"

Main::Main(Stage *stage, const ScreenMetrics &metrics) : ExtendsPermis(stage, metrics)
{
    urlAppStore = ReglagesApp::adresseExterieure;
    singleton->couleurBouton = 0xE02F35;
    singleton->couleurBarre = 0x006BB3;
    singleton->dispatchChangerPage.dispatch(new PageIndex(nomIndex));
}
