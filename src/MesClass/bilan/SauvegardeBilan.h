#pragma once

#include "kavel/fichier/LoadSaveFichierUTF.h"

#include <QString>

class FeuilleBilan;
class ItemFinal;
class ItemTotal;

/// @brief Stores an assessment sheet as a new numbered sheet file under its prefix, then its
/// entry in the list of saved sheets: never over the sheet it was opened from nor over another
/// stored sheet. A damaged list is kept aside and made again from the sheets still stored; a
/// failed save leaves every stored file as it was.
class SauvegardeBilan final
{
public:
    /// Stores `feuille` as a sheet named after `prefixe` ("perc") and lists it in `nomListe`;
    /// `nomOuvert` is the saved sheet the page was opened from. The list entry takes the total
    /// and the verdict as `total` and `verdict` show them, when given. False when the sheet
    /// could not be stored (nothing of it, or not all of it); the reason is then in
    /// raisonEchec().
    bool enregistrer(const FeuilleBilan &feuille, const QString &prefixe, const QString &nomListe,
                     const QString &nomOuvert, const ItemTotal *total, const ItemFinal *verdict);

    /// Why the last save failed, in plain French; empty when it failed for no reason to tell.
    QString raisonEchec() const { return m_raisonEchec; }
    /// The last save found the list damaged, kept it aside and began it again: the user is
    /// told.
    bool listeRecommencee() const { return m_listeRecommencee; }

private:
    /// One above the highest sheet number stored under `prefixe` (0 for none).
    static int numeroApresFeuilles(const QString &prefixe);

    LoadSaveFichierUTF m_fichier;
    QString m_raisonEchec;
    bool m_listeRecommencee = false;
};
