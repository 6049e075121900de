#pragma once

#include "MesClass/bilan/FeuilleBilan.h"
#include "MesClass/bilan/SauvegardeBilan.h"
#include "kavel/ExtendsClass/ExtendsClass.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class AvisTemporaire;
class BoiteDeDialogue;
class DemandeConfirmation;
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
/// "Voulez-vous sauvegarder le bilan final ?", always makes a new saved sheet and list entry.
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

    /// Marks a phase line (index among the phase lines) as soon as the sheet is built, as a
    /// mock exam does for the written test.
    void marquerPhase(int indexLigne, int valeur);

    /// True once the sheet document has been laid out.
    bool estConstruite() const { return m_construite; }
    /// Height of the laid-out content, as given to the scroll view.
    int hauteurContenu() const { return m_hauteurContenu; }
    /// A mark was changed since the sheet was opened or last saved.
    bool estModifiee() const { return m_modifiee; }
    DemandeConfirmation *confirmation() const { return m_confirmation; }
    /// The short notice that tells a save worked.
    AvisTemporaire *avis() const { return m_avis; }

    static QString texteQuitter() { return QStringLiteral("Quitter sans sauvegarder ?"); }
    static QString texteSauvegarde() { return QStringLiteral("Bilan sauvegardé."); }
    static QString texteEchec()
    {
        return QStringLiteral("Le bilan n'a pas pu être sauvegardé. Vos notes restent affichées.");
    }

    /// Leaving with marks not saved asks first.
    void demanderRetour() override;

    /// The message shown when a sheet could not be stored, for the reason given.
    static QString messageEchec(const QString &raison);
    /// The message shown once when the list of saved sheets was damaged and started afresh.
    static QString messageListeMiseDeCote();
    /// Told when a saved sheet cannot be read and was kept aside.
    static QString messageFeuilleIllisible();

protected:
    void quitterPage() override;

private:
    void xmlCharger(const QByteArray &data);
    void placerTexte(const ElementBilan &element, int &y);
    void chargerImage();
    void imageCharger(const QImage &image);
    void gestionEvenement(const QString &evenement, const QString &valeur);
    void ouvrirDialogue();
    /// False when the sheet could not be stored (nothing of it, or not all of it); the reason
    /// is then in m_sauvegarde.
    bool sauvegarder();
    /// Moves what lies under a result line by the change of its height.
    void decalerSous(ItemEncadre *ligne, qreal hauteurAvant);

    LoadSaveFichierUTF *m_fichier = nullptr;
    SauvegardeBilan m_sauvegarde;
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
    bool m_modifiee = false;
    DemandeConfirmation *m_confirmation = nullptr;
    AvisTemporaire *m_avis = nullptr;
    QList<QPair<int, int>> m_marquesAVenir;
};
