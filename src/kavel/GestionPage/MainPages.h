#pragma once

#include "kavel/GestionPage/ScreenMetrics.h"
#include "platform/Container.h"

#include <QList>
#include <QPointer>

class ExtendsClass;
class MonSingleton;
class Stage;

/// @brief The app's root container: applies the screen metrics once and keeps the stack of
/// pages (bottom first; only the top one shows). Pages arrive on dispatchChangerPage and leave
/// on dispatchBtRetourPage; the bottom page never leaves.
class MainPages : public Container
{
    Q_OBJECT
public:
    MainPages(Stage *stage, const ScreenMetrics &metrics);
    ~MainPages() override;

    int largeurEcran = 320;
    int hauteurEcran = 480;
    MonSingleton *singleton = nullptr;
    QList<QPointer<ExtendsClass>> tabPages;

    void chargerPage(ExtendsClass *maPage, qreal zoom = 1);
    void retourPage();
    /// Leaves every page but the bottom one, which is made again: nothing read before can
    /// be written after.
    void retourAccueil();
    /// Pops the pages above `page` until it is on top; does nothing if it is not stacked.
    void revenirA(ExtendsClass *page);

    ExtendsClass *pageCourante() const;
    /// Replaces every page that can be made again (ExtendsClass::recreer) by a new one in the
    /// same place of the stack: after a change of text size, their texts reflow.
    void reconstruirePages();
    /// The screen turned or the window changed size: the metrics follow it, the pages that can
    /// be made again are laid out for it, and those that hold what the user is doing keep
    /// their layout and state, fitted whole into the new screen.
    void changerTaille(int largeur, int hauteur);
    /// Only the top page shows, every page is on the root, none was destroyed behind our back.
    bool estCoherent() const;

protected:
    Stage *stage() const { return m_stage; }

private:
    void ajusterPage(ExtendsClass *page) const;

    Stage *m_stage;
};
