#include "MesClass/revision/PageSerieRevisions.h"

#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "tondra/egalite/BanqueQuestions.h"

PageSerieRevisions::PageSerieRevisions(const QStringList &ids) : m_ids(ids)
{
    titre->setTitre(QStringLiteral("Révisions du jour"));
    chargerFichier(QStringLiteral("permis.xml"));
}

QList<QuestionEcrite> PageSerieRevisions::questionsDeLaPage(const BanqueQuestions &banque) const
{
    QList<QuestionEcrite> questions;
    QStringList gardes;
    for (const QString &id : std::as_const(m_ids)) {
        const QStringList parties = id.split(u'-');
        const QList<QuestionEcrite> deLaFiche =
            parties.size() == 2 ? banque.fiche(parties.at(1).toInt()) : QList<QuestionEcrite>();
        const int ligne = parties.value(0).toInt();
        if (ligne < 0 || ligne >= deLaFiche.size())
            continue;
        questions.append(deLaFiche.at(ligne));
        gardes.append(id);
    }
    m_ids = gardes;
    return questions;
}

QString PageSerieRevisions::identifiantLigne(int index) const
{
    return m_ids.value(index);
}
