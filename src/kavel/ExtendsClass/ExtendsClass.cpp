#include "kavel/ExtendsClass/ExtendsClass.h"

#include "platform/Stage.h"

#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/UtilBtTransparent.h"
#include "kavel/ExtendsClass/NomPage.h"
#include "kavel/texte/BandeauMessage.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/ContentLoader.h"
#include "platform/DebugTrace.h"
#include "platform/Picture.h"
#include "scroll/ScrollView.h"

ExtendsClass::ExtendsClass() : singleton(MonSingleton::getInstance())
{
    largeurEcran = singleton->largeurEcran;
    hauteurEcran = singleton->hauteurEcran;
    rapportX = singleton->rapportX;
    titre = new BarreHautCouleur2(QStringLiteral("Nom"), singleton->couleurBarre);
    addChild(titre);
    titre->setPos(0, 0);
    conteneur = new Container;
}

ExtendsClass::~ExtendsClass()
{
    singleton->dispatcherEvenement.removeAll(this);
    // The content container belongs to the page until a scroll view takes it.
    if (conteneur && !conteneur->parentItem())
        delete conteneur.data();
}

int ExtendsClass::hauteurTitre() const
{
    return int(titre->hauteur());
}

void ExtendsClass::afficherMessage(const QString &message)
{
    if (!m_bandeau) {
        m_bandeau = new BandeauMessage(largeurEcran, hauteurEcran, singleton->taillePolice);
        addChild(m_bandeau);
    }
    m_bandeau->afficher(message);
}

QString ExtendsClass::messageAffiche() const
{
    return m_bandeau ? m_bandeau->message() : QString();
}

void ExtendsClass::ajouterBoutonRetour()
{
    const int largeur = largeurEcran / 3;
    const int hauteur = int(hauteurTitre() * 1.1);
    m_zoneRetour = UtilBtTransparent::BoutonRetourTransparent([this] { demanderRetour(); }, largeur,
                                                              hauteur, singleton->tablette);
    addChild(m_zoneRetour);
    m_zoneRetour->setPos(0, 0);
}

ScrollView *ExtendsClass::creerScrollView(qreal haut, int hauteurVue)
{
    conteneur->setPos(0, 0);
    auto *vue = new ScrollView;
    vue->setViewportSize(SizeInt(largeurEcran, hauteurVue));
    vue->bounceHorizontal = false;
    vue->setPos(0, haut);
    vue->addChild(conteneur);
    addChild(vue);
    m_vueDefilement = vue;
    connect(vue, &ScrollView::contentSizeChanged, this, &ExtendsClass::appliquerDefilementVoulu);
    return vue;
}

qreal ExtendsClass::partDefilee() const
{
    if (!m_vueDefilement)
        return -1;
    const int course =
        m_vueDefilement->contentSize().height - m_vueDefilement->viewportSize().height;
    if (course <= 0)
        return -1;
    return qBound<qreal>(0, -qreal(m_vueDefilement->contentOffset().height) / course, 1);
}

void ExtendsClass::reprendreDefilement(qreal part)
{
    if (part < 0)
        return;
    m_partVoulue = qBound<qreal>(0, part, 1);
    // The user's first touch or wheel turn ends the wish.
    if (Stage *stage = Stage::instance()) {
        auto oublier = [this] { m_partVoulue = -1; };
        connect(stage, &Stage::stagePressed, this, oublier, Qt::SingleShotConnection);
        connect(stage, &Stage::stageWheel, this, oublier, Qt::SingleShotConnection);
    }
    appliquerDefilementVoulu();
}

void ExtendsClass::appliquerDefilementVoulu()
{
    if (m_partVoulue < 0 || !m_vueDefilement)
        return;
    const int course =
        m_vueDefilement->contentSize().height - m_vueDefilement->viewportSize().height;
    if (course <= 0)
        return;
    m_vueDefilement->setContentOffset(SizeInt(0, -int(m_partVoulue * course)));
}

void ExtendsClass::libererScrollView(ScrollView *vue)
{
    if (!vue)
        return;
    removeChild(vue);
    vue->release();
    vue->deleteLater();
}

void ExtendsClass::ajouterImageContenu(const QImage &image, qreal zoom, int y)
{
    const qreal echelle = zoom * rapportX;
    auto *picture = new Picture(image);
    picture->setSize(image.width() * echelle, image.height() * echelle);
    picture->setPos(largeurEcran / 2.0 - picture->width() / 2, y);
    conteneur->addChild(picture);
}

void ExtendsClass::chargerContenu(const QString &fichier,
                                  std::function<void(const QByteArray &)> xmlCharger)
{
    if (const auto erreur = ContentLoader::loadText(fichier, this, std::move(xmlCharger)))
        DebugTrace::write(QStringLiteral("Unable to load URL: ") + *erreur);
}

void ExtendsClass::chargerPageNommee(const QString &nom,
                                     std::function<void(const QByteArray &)> xmlCharger)
{
    if (!NomPage::estValide(nom)) {
        DebugTrace::write(QStringLiteral("Unable to load URL: not a page name: ") + nom);
        return;
    }
    chargerContenu(NomPage::fichierXml(nom), std::move(xmlCharger));
}

void ExtendsClass::cliqueBoutonRetour()
{
    if (m_quittee)
        return;
    m_quittee = true;
    if (m_zoneRetour)
        QObject::disconnect(m_zoneRetour, nullptr, nullptr, nullptr);
    quitterPage();
    if (conteneur) {
        conteneur->setVisible(false);
        for (QGraphicsItem *child : conteneur->childItems())
            child->setVisible(false);
    }
    singleton->dispatcherEvenement.removeAll(this);
    // Children go with the page when the shell destroys it; until then nothing shows or
    // takes input.
    setVisible(false);
    singleton->dispatchBtRetourPage.dispatch();
}
