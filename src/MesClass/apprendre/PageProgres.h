#pragma once

#include "MesClass/apprendre/StatistiquesProgres.h"
#include "kavel/ExtendsClass/ExtendsClass.h"

#include <QList>
#include <QPointer>

class GraphiqueScores;
class LigneFicheProgres;
class ScrollView;
class TextBox;

/// @brief "Progrès": how ready the candidate is, at a glance. The fiches sat and the share
/// whose last score is at least 8/10, the scores over time as a chart, each fiche's last
/// results and best score, the fiches never sat, and the mistakes by theme of the bank.
class PageProgres final : public ExtendsClass
{
    Q_OBJECT
public:
    PageProgres();

    StatistiquesProgres statistiques;
    TextBox *resume = nullptr;
    GraphiqueScores *graphique = nullptr;
    QList<LigneFicheProgres *> lignes;
    TextBox *jamaisPassees = nullptr;
    /// The mistakes by theme, a line each, once the bank has arrived.
    QList<TextBox *> parTheme;
    QList<QPair<QString, int>> erreursParTheme;
    /// "Prêt pour l'examen ?": the estimate, or why there is none yet.
    QList<TextBox *> preparation;
    QPointer<ScrollView> scrollView;

    bool estCharge() const { return m_charge; }

protected:
    void quitterPage() override;

private:
    TextBox *ajouterTexte(const QString &markup, qreal taille);
    TextBox *ajouterTexte(const QString &texte, qreal taille, bool gras, quint32 couleur);
    TextBox *nouveauTexte(qreal taille, bool gras, quint32 couleur);
    /// Puts the text under what is laid out.
    void placer(TextBox *boite);
    void titreDeSection(const QString &texte);
    void banqueChargee(const QByteArray &data);
    void finir();

    int m_p = 0;
    bool m_charge = false;
};
