#pragma once

#include "kavel/ExtendsClass/ExtendsClass.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class BoiteDeDialogue;
class BoutonCouleur;
class LectureAVoixHaute;
class LoadSaveFichierUTF;
class ScrollView;

/// @brief The content page: shows one page file of the guide (title, headings, paragraphs,
/// links, buttons and pictures) top to bottom in a scrolling view, with the notes button "+"
/// at the right of the title bar. Its buttons open further pages or run their action code
/// (ActionsPhase).
class PagePhase final : public ExtendsClass
{
    Q_OBJECT
public:
    explicit PagePhase(const QString &nomFichier = QStringLiteral("phase1"));
    ~PagePhase() override;
    ExtendsClass *recreer() const override;
    /// What the read-aloud button reads: the title, then the texts from top to bottom.
    QString texteALire() const;
    /// The read-aloud button, or nullptr while the page has no text (or no voice).
    LectureAVoixHaute *lecture() const;

    /// The page name; also the stem of the notes file racine + "plus.xml".
    QString racine;
    QPointer<boutonClass> boutonPlus;
    QPointer<ScrollView> scrollView;
    QPointer<BoutonCouleur> bouton3;
    QPointer<BoiteDeDialogue> boiteDeDialogie;
    QStringList tabNomFichier;
    QList<int> tabPosY;
    QList<qreal> tabZoom;
    int posDansTab = 0;
    LoadSaveFichierUTF *fichier = nullptr;

    /// The notes button and the back zone.
    void creerBtPlus();
    /// Tap on an external-link button: the shell opens the app's external address.
    void boutonLien();

    /// Asks whether to delete one kind of saved results (1 the written tests, 2 the mistakes,
    /// 3 the assessment sheets); "Oui" deletes them with what goes with them.
    void reinitialisr(int numero);

    /// Height of the laid-out content, as given to the scroll view (0 before the file arrives).
    int hauteurContenu() const { return m_hauteurContenu; }

protected:
    void quitterPage() override;

private:
    LectureAVoixHaute *m_lecture = nullptr;
    void xmlCharger(const QByteArray &data);
    void imageCharger(const QImage &image);
    void chargerImage();
    void boutonCliquer(QObject *cible);
    void gestionEvenement(const QString &evenement, const QString &valeur);
    void boutonPlusCliquer();
    void fermerDialogue();

    void ouvrirNotes(); // notes button: the notes page of racine

    int m_hauteurContenu = 0;
};
