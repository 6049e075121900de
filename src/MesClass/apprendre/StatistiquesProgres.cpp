#include "MesClass/apprendre/StatistiquesProgres.h"

#include <algorithm>
#include <string_view>

#include <pugixml.hpp>

#include "MesClass/ecrit/HistoriqueScores.h"
#include "kavel/fichier/XmlTexte.h"
#include "tondra/egalite/BanqueQuestions.h"

StatistiquesProgres StatistiquesProgres::calculer(const HistoriqueScores &historique, int nbFiches)
{
    StatistiquesProgres stats;
    for (int i = 0; i < nbFiches; ++i) {
        Fiche fiche;
        fiche.points = historique.points(i);
        const QList<int> scores = historique.scores(i);
        fiche.nombre = int(scores.size());
        if (!scores.isEmpty()) {
            fiche.dernier = scores.last();
            fiche.meilleur = *std::max_element(scores.begin(), scores.end());
        } else if (std::any_of(fiche.points.begin(), fiche.points.end(),
                               [](int v) { return v > 0; })) {
            // Dots without scores (a history written by hand or cut short): the fiche was sat.
            fiche.nombre = 1;
        }
        stats.m_fiches.append(fiche);
    }
    return stats;
}

int StatistiquesProgres::fichesPassees() const
{
    return int(std::count_if(m_fiches.begin(), m_fiches.end(),
                             [](const Fiche &f) { return f.nombre > 0; }));
}

int StatistiquesProgres::fichesPretes() const
{
    return int(std::count_if(m_fiches.begin(), m_fiches.end(),
                             [](const Fiche &f) { return f.dernier >= scorePret; }));
}

int StatistiquesProgres::pourcentPretes() const
{
    return m_fiches.isEmpty() ? 0 : int(100 * fichesPretes() / m_fiches.size());
}

QList<int> StatistiquesProgres::jamaisPassees() const
{
    QList<int> numeros;
    for (int i = 0; i < m_fiches.size(); ++i)
        if (m_fiches.at(i).nombre == 0)
            numeros.append(i + 1);
    return numeros;
}

QStringList StatistiquesProgres::themesDeLaBanque(const QByteArray &banque)
{
    QStringList themes{QString()};
    pugi::xml_document document;
    if (!XmlTexte::lireData(document, banque))
        return themes;
    QString courant;
    for (const pugi::xml_node &enfant : document.child("data").children()) {
        const std::string_view nom = enfant.name();
        if (nom == "theme")
            courant = XmlTexte::texte(enfant);
        else if (nom == "question")
            themes.append(courant);
    }
    return themes;
}

QList<QPair<QString, int>> StatistiquesProgres::erreursParTheme(const QStringList &themes,
                                                                const QStringList &identifiants)
{
    QList<QPair<QString, int>> parTheme;
    for (const QString &theme : themes)
        if (!theme.isEmpty() && std::none_of(parTheme.begin(), parTheme.end(),
                                             [&](const auto &p) { return p.first == theme; }))
            parTheme.append({theme, 0});
    for (const QString &id : identifiants) {
        const QStringList parties = id.split(u'-');
        bool okIndex = false;
        bool okFiche = false;
        const int index = parties.value(0).toInt(&okIndex);
        const int fiche = parties.value(1).toInt(&okFiche);
        if (parties.size() != 2 || !okIndex || !okFiche || fiche < 1 ||
            fiche > BanqueQuestions::nombreFiches || index < 0)
            continue;
        const qsizetype position = fiche + qsizetype(BanqueQuestions::nombreFiches) * index;
        if (position >= themes.size() || themes.at(position).isEmpty())
            continue;
        for (auto &p : parTheme)
            if (p.first == themes.at(position))
                ++p.second;
    }
    parTheme.removeIf([](const auto &p) { return p.second == 0; });
    return parTheme;
}
