#pragma once

#include "kavel/ExtendsClass/ExtendsClass.h"

#include <QList>
#include <QPointer>

class ItemSauvegarde;
class LoadSaveFichierUTF;
class ScrollView;

/// @brief "Sauvegardes": the saved assessment sheets named in the list file, newest first, one
/// row each. A tap on a row reopens that sheet; the list rebuilds itself whenever a sheet above
/// it is saved ("rechargeSauvegardeBilan").
class PageSauvBilan final : public ExtendsClass
{
    Q_OBJECT
public:
    /// The name plays no part: the page always shows "percliste.xml".
    explicit PageSauvBilan(const QString &nomFichier = QStringLiteral("bilan"));
    ~PageSauvBilan() override;

    /// Removes every row and builds the list again from the list file.
    void construireListe();

    QString nomListe = QStringLiteral("percliste.xml");
    QPointer<ScrollView> scrollView;
    QList<ItemSauvegarde *> tabItem;

protected:
    void quitterPage() override;

private:
    void gestionEvenement(const QString &evenement, const QString &valeur);
    void ouvrirBilan(ItemSauvegarde *item);

    LoadSaveFichierUTF *m_fichier = nullptr;
};
