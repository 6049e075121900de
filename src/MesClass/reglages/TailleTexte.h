#pragma once

#include "MesClass/reglages/ReglageTexte.h"

#include <QObject>

class MainPages;

/// @brief The text size setting at work: reads the stored choice at start, takes Ctrl++,
/// Ctrl+− and Ctrl+0 on the desktop and the buttons of the information page (the event
/// "tailleTexte" with "+", "-" or "0"), keeps the new choice in storage and has the shell lay
/// its pages out again.
class TailleTexte final : public QObject
{
    Q_OBJECT
public:
    explicit TailleTexte(MainPages *shell);

    /// Applies "+", "-" or "0"; false when nothing changed (already at a bound, or another
    /// text).
    bool changer(const QString &sens);
    qreal facteur() const { return m_reglage.facteur(); }
    /// Reads the stored choice again (the folder was replaced); 100 % when there is none.
    void relire();

    /// Takes Ctrl with +, =, − or 0 (main keyboard or keypad); every other event goes on.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void lire();
    void enregistrer();

    MainPages *m_shell;
    ReglageTexte m_reglage;
    /// An unreadable settings file that could not be kept aside: nothing is written over it.
    bool m_bloque = false;
    /// A failed save was told; told again only after one succeeded.
    bool m_echecDit = false;
};
