#pragma once

#include "MesClass/repetition/FichierRepetitions.h"
#include "MesClass/repetition/PhaseRepetition.h"
#include "platform/Container.h"

#include <QList>
#include <QString>

#include <optional>

class BoutonCouleur;
namespace tondra {
class AireDeTexte;
}

/// @brief The rehearsal page's self-marking: the examiner's scale, one button per step beside
/// what it means, and the card's last mark under it. It stores the marks given.
class BaremeRepetition final : public Container
{
    Q_OBJECT
public:
    /// What became of a mark given.
    enum class Resultat
    {
        RienAjoute,
        Refusee,
        Gardee
    };

    /// `fichier`: the page's marks file, read again and written here; `largeur`: the page's
    /// width; `rapport`: its scale.
    BaremeRepetition(FichierRepetitions &fichier, const QList<PhaseRepetition::Niveau> &bareme,
                     int largeur, qreal rapport);

    /// One per step of the scale, best first.
    QList<BoutonCouleur *> boutons() const { return m_boutons; }

    /// Shows the card's last mark (`fiche`: whether a card is shown) and picks its button out.
    void afficher(bool fiche, const std::optional<FichierRepetitions::Note> &note);
    /// Places its lines from its top; gives the height they take with the gap under them.
    qreal disposer();
    /// Stores `code` as the new mark of the card `cle`. A mark the file refuses is told by
    /// noteNonGardee(), and the file is read back: the scale shows what is stored.
    Resultat garderNote(const QString &cle, const QString &code);

signals:
    /// A step of the scale was touched.
    void note(const QString &code);
    void noteNonGardee(const QString &raison);

private:
    FichierRepetitions &m_fichier;
    qreal m_rapport = 1;
    tondra::AireDeTexte *m_titre = nullptr;
    QList<BoutonCouleur *> m_boutons;
    QList<tondra::AireDeTexte *> m_sens;
    tondra::AireDeTexte *m_derniere = nullptr;
};
