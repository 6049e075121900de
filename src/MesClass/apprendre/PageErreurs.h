#pragma once

#include "MesClass/ecrit/EntreeErreur.h"
#include "MesClass/apprendre/SuiviErreurs.h"
#include "kavel/ExtendsClass/ExtendsClass.h"

#include <QByteArray>
#include <QList>
#include <QPointer>

class BoutonCouleur;
class LigneErreur;
class ScrollView;
class TextBox;

/// @brief "Mes erreurs": the questions the candidate still gets wrong, newest first, each with
/// its fiche, the last wrong answer and the expected answer, and the count in the title. From
/// here a test of up to ten of them starts ("Tester mes erreurs"); with none left, the page
/// says so and offers the written tests. It follows the list while it stays open.
class PageErreurs final : public ExtendsClass
{
    Q_OBJECT
public:
    /// Questions in one test of mistakes.
    static constexpr int tailleTest = 10;
    /// Mistakes laid out at a time; "Voir les suivantes" adds as many again.
    static constexpr int parPage = 30;

    PageErreurs();

    /// The mistakes file's entries, newest first.
    static QList<EntreeErreur> lireErreurs();
    /// The follow-up file's text (last wrong answers, right answers since); a damaged file is
    /// kept aside and reads as empty.
    static QByteArray lireSuivi();
    /// The mistakes a test of mistakes takes: up to ten, the oldest first.
    static QList<EntreeErreur> pourUnTest(const QList<EntreeErreur> &entrees);
    /// «Fiche N°5 · question 4» for the identifier "3-5"; empty for one of another form.
    static QString origine(const QString &id);

    QList<LigneErreur *> lignes;
    QPointer<BoutonCouleur> boutonTester;
    /// With no mistake: the sentence and the way to the written tests.
    TextBox *phraseVide = nullptr;
    QPointer<BoutonCouleur> boutonEcrit;
    /// Under the mistakes laid out so far, while more remain.
    QPointer<BoutonCouleur> boutonSuivantes;
    /// To the answers counted as right, while there are some.
    QPointer<BoutonCouleur> boutonAdmises;
    QPointer<ScrollView> scrollView;
    QList<EntreeErreur> entrees;

protected:
    void quitterPage() override;

private:
    void construire();
    /// Lays out the next page of mistakes under the others.
    void ajouterLignes();
    void vider();
    void tester();
    void ouvrirEcrit();
    void ouvrirAdmises();

    SuiviErreurs m_suivi;
    int m_p = 0;
};
