#pragma once

#include "platform/Container.h"

#include <QString>

class BoutonCouleur;
namespace kavel {
class AireDeTexte;
}

/// @brief A message the user must read: a grey veil over the whole screen that takes every
/// tap, and a white panel with the message, an optional address (shown whole, with a
/// "Copier" button that puts it on the clipboard) and "OK", which closes the box.
class BoiteMessage final : public Container
{
    Q_OBJECT
public:
    explicit BoiteMessage(const QString &message, const QString &adresse = QString(),
                          QGraphicsItem *parent = nullptr);

    /// Shows a message on top of `hote`; the box takes itself away when "OK" is tapped.
    static BoiteMessage *afficher(Container *hote, const QString &message,
                                  const QString &adresse = QString());
    /// The message showing on top of `hote`, or nullptr.
    static BoiteMessage *ouverteSur(const Container *hote);

    /// What "OK" does (and Escape, through the shell).
    void fermer();

    kavel::AireDeTexte *message() const { return m_message; }
    kavel::AireDeTexte *adresse() const { return m_adresse; }
    BoutonCouleur *boutonOk() const { return m_ok; }
    /// Null without an address.
    BoutonCouleur *boutonCopier() const { return m_copier; }

    /// The caption "Copier" takes once the address is on the clipboard.
    static QString texteCopie() { return QStringLiteral("Copié"); }

signals:
    void fermee();

private:
    kavel::AireDeTexte *m_message = nullptr;
    kavel::AireDeTexte *m_adresse = nullptr;
    BoutonCouleur *m_ok = nullptr;
    BoutonCouleur *m_copier = nullptr;
    QString m_texteAdresse;
};
