#pragma once

#include "MesClass/FeuilleBilan.h"
#include "kavel/ExtendsClass/ExtendsClass.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class BoiteDeDialogue;
class ItemBilan;
class ItemEncadre;
class ItemFinal;
class ItemManoe;
class ItemTotal;
class LoadSaveFichierUTF;
class ScrollView;

/// @brief The assessment sheet "Fiche bilan": one exam run scored line by line, with the total
/// and the verdict kept up to date after every mark. A new sheet is built from the shipped
/// template; a saved one is reopened from storage with its marks. Saving, after the question
/// "Voulez-vous sauvegarder le bilan final?", always makes a new saved sheet and list entry.
class PageBilan final : public ExtendsClass
{
    Q_OBJECT
public:
    /// "bilan" loads the shipped template; any other name is a saved sheet in storage
    /// ("perc3.xml"), read and built at once.
    explicit PageBilan(const QString &nomFichier = QStringLiteral("bilan"));
    ~PageBilan() override;

    /// Recomputes the total and the verdict from the marks of the lines.
    void calculpoints();

    QPointer<ScrollView> scrollView;
    QPointer<BoiteDeDialogue> boiteDeDialogue;
    QList<ItemBilan *> tabItemBilan;
    QList<ItemManoe *> tabItemManoe;
    ItemTotal *itemTotal = nullptr;
    ItemFinal *itemFinal = nullptr;
    /// Name and text of every child of the sheet document, those not shown included.
    QStringList tabBalise;
    QStringList tabContenu;
    QString nomFichier;
    QString nomListe = QStringLiteral("liste.xml");
    int miniPoint = 0;

    /// True once the sheet document has been laid out.
    bool estConstruite() const { return m_construite; }
    /// Height of the laid-out content, as given to the scroll view.
    int hauteurContenu() const { return m_hauteurContenu; }

protected:
    void quitterPage() override;

private:
    void xmlCharger(const QByteArray &data);
    void placerTexte(const ElementBilan &element, int &y);
    void chargerImage();
    void imageCharger(const QImage &image);
    void gestionEvenement(const QString &evenement, const QString &valeur);
    void ouvrirDialogue();
    void sauvegarder();
    /// Moves what lies under a result line by the change of its height.
    void decalerSous(ItemEncadre *ligne, qreal hauteurAvant);

    LoadSaveFichierUTF *m_fichier = nullptr;
    FeuilleBilan m_feuille;
    /// Where each phase and manoeuvre line stands among the document's children.
    QList<int> m_indexBilan;
    QList<int> m_indexManoe;
    QList<ItemTotal *> m_totaux;
    QList<ItemFinal *> m_finaux;
    /// The saved sheet this page was opened from; a save never writes over it.
    QString m_nomOuvert;
    QStringList m_tabNomImage;
    QList<int> m_tabPosY;
    QList<qreal> m_tabZoom;
    int m_posDansTab = 0;
    int m_hauteurContenu = 0;
    /// How far result lines moved what follows them before the content's height was set.
    int m_decalageAvantTaille = 0;
    bool m_construite = false;
};
