#include "Main.h"

#include "MesClass/guide/PageIndex.h"
#include "MesClass/reglages/ReglagesApp.h"
#include "MesClass/reglages/TailleTexte.h"
#include "kavel/singleton/MonSingleton.h"

Main::Main(Stage *stage, const ScreenMetrics &metrics) : ExtendsPermis(stage, metrics)
{
    urlAppStore = ReglagesApp::adresseExterieure;
    singleton->couleurBouton = 0xE02F35;
    singleton->couleurBarre = 0x006BB3;
    // Before the first page: it is laid out in the text size the user chose.
    m_tailleTexte = new TailleTexte(this);
    singleton->dispatchChangerPage.dispatch(new PageIndex(nomIndex));
}
