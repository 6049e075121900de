#pragma once

#include "MesClass/apprendre/ReponsesAdmises.h"
#include "kavel/ExtendsClass/ExtendsClass.h"

#include <QList>
#include <QPointer>

class DemandeConfirmation;
class LigneAdmise;
class ScrollView;
class TextBox;

/// @brief The answers the candidate counted as right ("Compter comme juste"), oldest first.
/// Each can be taken back, after a question: the marking then refuses that answer again.
class PageReponsesAdmises final : public ExtendsClass
{
    Q_OBJECT
public:
    PageReponsesAdmises();

    QList<LigneAdmise *> lignes;
    QPointer<ScrollView> scrollView;
    /// The sentence over the list, or saying that there is none.
    TextBox *phrase = nullptr;
    DemandeConfirmation *confirmation() const { return m_confirmation; }

    /// The question before the claim at `index` is taken back.
    static QString texteRetrait(const QString &forme);

    /// Escape and the back zone: an open question is answered "Non" first.
    void demanderRetour() override;

protected:
    void quitterPage() override;

private:
    void construire();
    void vider();
    void demanderRetrait(int index);
    void retirer(int index);

    ReponsesAdmises m_admises;
    DemandeConfirmation *m_confirmation = nullptr;
};
