#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class BoiteDeDialogue;
class Container;

/// @brief Asks "Oui" or "Non" over a page before something the user did is thrown away. The
/// question shows in the app's dialog on top of the page; the answer runs the step given for
/// it, once, after the dialog has gone. A page keeps one and asks one question at a time.
class DemandeConfirmation final : public QObject
{
    Q_OBJECT
public:
    /// The dialog goes on top of `page`, which also owns this object.
    explicit DemandeConfirmation(Container *page);
    ~DemandeConfirmation() override;

    /// Shows the question; "Oui" runs `siOui`, "Non" runs `siNon`. A question already open
    /// stays as it is.
    void demander(const QString &texte, std::function<void()> siOui,
                  std::function<void()> siNon = {});
    bool estOuverte() const;
    /// Answers "Non" for the user (Escape while the question shows).
    void repondreNon();
    /// Takes the question away without running either step (the page is leaving).
    void fermer();

    BoiteDeDialogue *dialogue() const;

private:
    void repondre(const QString &valeur);

    Container *m_page;
    QPointer<BoiteDeDialogue> m_dialogue;
    std::function<void()> m_siOui;
    std::function<void()> m_siNon;
};
