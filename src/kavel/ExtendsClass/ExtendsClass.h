#pragma once

#include "platform/Container.h"

#include <QPointer>

#include <functional>

class BandeauMessage;
class BarreHautCouleur2;
class MonSingleton;
class QImage;
class ScrollView;
class boutonClass;

/// @brief Base of every page: copies of the screen metrics, the title bar "Nom" in the bar
/// colour, and the content container `conteneur` that scrolling pages lay out in. A page leaves
/// through cliqueBoutonRetour(), which empties it and asks the shell to pop it.
class ExtendsClass : public Container
{
    Q_OBJECT
public:
    ExtendsClass();
    ~ExtendsClass() override;

    int largeurEcran = 320;
    int hauteurEcran = 480;
    qreal rapportX = 1;
    MonSingleton *singleton = nullptr;
    BarreHautCouleur2 *titre = nullptr;
    /// Not shown until a scroll view takes it.
    QPointer<Container> conteneur;
    int titreHauteur = 0;
    boutonClass *bouton = nullptr;

    /// Height of the title bar, as pages lay out under it.
    int hauteurTitre() const;

    /// The leaving routine: unsubscribes the page, empties it, releases its scroll view, then
    /// raises dispatchBtRetourPage (always last). Pages add their own steps in quitterPage().
    void cliqueBoutonRetour();
    bool estQuittee() const { return m_quittee; }
    /// What the back zone, Escape and the mouse's back button ask for. A page where leaving
    /// would lose the user's work asks first, or closes what is open on it; the others leave.
    virtual void demanderRetour() { cliqueBoutonRetour(); }

    /// Tells the user, across the bottom of the page, what they must know (a save that failed,
    /// a damaged file started afresh), until they tap it away.
    void afficherMessage(const QString &message);
    /// The message shown at the bottom of the page; empty when none.
    QString messageAffiche() const;
    /// A new page showing the same content, to be laid out afresh once the text size changed;
    /// nullptr for a page that holds what the user is doing (it keeps its layout until it is
    /// opened again).
    virtual ExtendsClass *recreer() const { return nullptr; }
    /// How far down its content the page's scroll view is, from 0 (top) to 1 (end); -1
    /// without one or with nothing to scroll.
    qreal partDefilee() const;
    /// A page made again goes back as far down its content, as soon as it is laid out (and as
    /// it lays out more), until the user touches it.
    void reprendreDefilement(qreal part);

protected:
    /// Adds the invisible back zone over the left third of the title bar.
    void ajouterBoutonRetour();
    /// Shows a scroll view of the screen's width and `hauteurVue` high at `haut` (under the
    /// title bar), holding `conteneur` at its top. It scrolls up and down only.
    ScrollView *creerScrollView(qreal haut, int hauteurVue);
    /// Takes the scroll view off the page, hands its content back and deletes it later; for
    /// quitterPage(). Does nothing without one.
    void libererScrollView(ScrollView *vue);
    /// Adds a picture of the page's content to `conteneur`, `zoom` times the screen ratio,
    /// centred across the screen with its top at `y`.
    void ajouterImageContenu(const QImage &image, qreal zoom, int y);
    /// Starts loading a shipped file; the content arrives later in xmlCharger. A load that
    /// cannot start is traced and the page stays as far as it was built.
    void chargerContenu(const QString &fichier, std::function<void(const QByteArray &)> xmlCharger);
    /// The same for a page name ("phase1"); a name that is no page name loads nothing.
    void chargerPageNommee(const QString &nom, std::function<void(const QByteArray &)> xmlCharger);
    /// Page-specific leaving steps (unsubscribing from kept controls, releasing a scroll view).
    virtual void quitterPage() {}

private:
    void appliquerDefilementVoulu();

    QPointer<Container> m_zoneRetour;
    QPointer<ScrollView> m_vueDefilement;
    qreal m_partVoulue = -1;
    /// Made with the first message.
    QPointer<BandeauMessage> m_bandeau;
    bool m_quittee = false;
};
