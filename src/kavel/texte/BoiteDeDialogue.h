#pragma once

#include "kavel/texte/QuestionAnnulable.h"
#include "platform/Container.h"

#include <QMetaObject>
#include <QString>

class BoutonCouleur;
namespace kavel {
class AireDeTexte;
}

/// @brief The yes/no question box: a grey veil over the whole screen that takes every tap, and
/// a white panel with the question and the buttons "Oui" and "Non". An answer raises (nom,
/// "Oui") or (nom, "Non") on dispatcherEvenement; the owner hides or removes the dialog.
class BoiteDeDialogue : public Container, public QuestionAnnulable
{
    Q_OBJECT
public:
    explicit BoiteDeDialogue(const QString &texte = QStringLiteral("Supprimer le fichier ?"),
                             QGraphicsItem *parent = nullptr);

    /// Unhooks the two buttons; the owner calls it before dropping the dialog.
    void release();
    /// Escape: the answer "Non".
    void annuler() override;

    Container *panneau() const { return m_panneau; }
    kavel::AireDeTexte *question() const { return m_question; }

    /// The name of the event raised by an answer.
    QString nom;
    BoutonCouleur *bt1 = nullptr;
    BoutonCouleur *bt2 = nullptr;

private:
    void repondre(BoutonCouleur *bouton);

    Container *m_panneau = nullptr;
    kavel::AireDeTexte *m_question = nullptr;
    QMetaObject::Connection m_connexionOui;
    QMetaObject::Connection m_connexionNon;
};
