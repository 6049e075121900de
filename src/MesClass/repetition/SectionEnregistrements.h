#pragma once

#include "MesClass/repetition/DossierEnregistrements.h"
#include "platform/Container.h"

#include <QList>
#include <QString>

class CommandeEnregistrement;
class DemandeConfirmation;
class LignesEnregistrements;
namespace tondra {
class AireDeTexte;
}

/// @brief The rehearsal page's recordings part: its heading over the shown card's recordings,
/// read from the recordings folder, and the question asked before one is deleted.
class SectionEnregistrements final : public Container
{
    Q_OBJECT
public:
    /// `largeur`: the page's width; `rapport`: its scale.
    SectionEnregistrements(CommandeEnregistrement &commande, DemandeConfirmation &confirmation,
                           int largeur, qreal rapport);

    /// Their "Écouter" and "Supprimer" buttons.
    LignesEnregistrements *lignes() const { return m_lignes; }
    /// The shown card's recordings, newest first, without those found unreadable.
    QList<DossierEnregistrements::Enregistrement> liste() const { return m_liste; }

    /// Lists the recordings of the card `cle`; an empty `cle` when no card is shown.
    void lister(const QString &cle);
    /// Asks before deleting the recording at `index` in the list shown.
    void demanderSuppression(int index);
    /// Places its lines from its top; gives the height they take with the gap under them.
    qreal disposer();

private:
    CommandeEnregistrement &m_commande;
    DemandeConfirmation &m_confirmation;
    qreal m_rapport = 1;
    QList<DossierEnregistrements::Enregistrement> m_liste;
    tondra::AireDeTexte *m_titreEnregistrements = nullptr;
    LignesEnregistrements *m_lignes = nullptr;
};
