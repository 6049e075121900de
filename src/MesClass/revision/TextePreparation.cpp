#include "MesClass/revision/TextePreparation.h"

#include "MesClass/revision/EstimationExamen.h"
#include "MesClass/revision/RevisionsDuJour.h"

#include <QLocale>

#include <cmath>

QString TextePreparation::pourcent(double part)
{
    if (part < 0.005)
        return QStringLiteral("moins de 1 %");
    if (part > 0.995)
        return QStringLiteral("plus de 99 %");
    return QStringLiteral("%1 %").arg(std::lround(100 * part));
}

QStringList TextePreparation::paragraphes(const CarnetRevisions &carnet, const QDate &aujourdhui,
                                          const QDate &examen, const QStringList &themes)
{
    const int vues = int(carnet.etats().size());
    if (vues < EstimationExamen::questionsVuesMin)
        return {QStringLiteral("Pas encore assez de réponses pour une estimation : %1 questions "
                               "vues sur 200, il en faut au moins %2. Les fiches et les "
                               "révisions du jour y mènent.")
                    .arg(vues)
                    .arg(EstimationExamen::questionsVuesMin)};

    const bool avecExamen = examen.isValid() && examen >= aujourdhui;
    const QDate jour = avecExamen ? examen : aujourdhui;
    const EstimationExamen estimation =
        EstimationExamen::calculer(EstimationExamen::rappelsPrevus(carnet, jour), themes);
    const QString quand =
        avecExamen ? QStringLiteral("le jour de l'examen (%1), sans autre révision d'ici là")
                         .arg(RevisionsDuJour::date(examen, true))
                   : QStringLiteral("aujourd'hui");
    QStringList lignes;
    lignes << QStringLiteral("Sur une fiche tirée au hasard parmi les vingt, %1, d'après vos "
                             "réponses passées :")
                  .arg(quand);
    lignes << QStringLiteral("<b>9 ou 10 bonnes réponses</b> (3 points) : %1<br>"
                             "<b>7 ou 8</b> (2 points) : %2<br>"
                             "<b>6</b> (1 point) : %3<br>"
                             "<b>5</b> (0 point) : %4<br>"
                             "<b>moins de 5</b> (éliminatoire, E) : %5")
                  .arg(pourcent(estimation.neufOuDix()), pourcent(estimation.septOuHuit()),
                       pourcent(estimation.six()), pourcent(estimation.cinq()),
                       pourcent(estimation.eliminatoire()));
    QStringList noms;
    for (const EstimationExamen::Theme &theme : estimation.themes()) {
        if (noms.size() == 3)
            break;
        noms.append(theme.nom);
    }
    if (!noms.isEmpty())
        lignes << QStringLiteral("Ce qui pèse le plus sur le risque d'élimination : %1.")
                      .arg(noms.join(QStringLiteral(" ; ")));
    lignes << QStringLiteral("<i>C'est une estimation tirée du modèle de mémoire, pas une "
                             "promesse : le jour J, tout peut arriver.</i>");
    return lignes;
}
