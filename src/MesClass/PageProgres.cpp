#include "MesClass/PageProgres.h"

#include "MesClass/DocumentStocke.h"
#include "MesClass/HistoriqueScores.h"
#include "MesClass/JournalProgres.h"
#include "MesClass/PageEcrit.h"
#include "MesClass/PageErreurs.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/TextBox.h"
#include "scroll/ScrollView.h"
#include "scroll/SizeInt.h"
#include "tondra/egalite/BanqueQuestions.h"
#include "tondra/progres/GraphiqueScores.h"
#include "tondra/progres/LigneFicheProgres.h"

#include <cmath>

PageProgres::PageProgres()
{
    ajouterBoutonRetour();
    titre->setTitre(QStringLiteral("Progrès"));
    const int hauteurBarre = hauteurTitre();
    scrollView = creerScrollView(hauteurBarre, hauteurEcran - hauteurBarre);
    const int W = largeurEcran;
    const int f = singleton->taillePolice;

    LoadSaveFichierUTF fichier;
    const QByteArray historique =
        fichier.existeFichier(PageEcrit::fichierNom)
            ? fichier.loadOctets(PageEcrit::fichierNom).value_or(QByteArray())
            : QByteArray();
    statistiques = StatistiquesProgres::calculer(
        HistoriqueScores::lireOctets(historique, BanqueQuestions::nombreFiches),
        BanqueQuestions::nombreFiches);
    const int total = int(statistiques.fiches().size());

    m_p = f / 2;
    resume = ajouterTexte(
        QStringLiteral("<b>Fiches passées :</b> %1 sur %2<br><b>Fiches sues</b> (dernier score "
                       "d'au moins %3/10) : %4 sur %2, soit <b>%5 %</b>")
            .arg(statistiques.fichesPassees())
            .arg(total)
            .arg(StatistiquesProgres::scorePret)
            .arg(statistiques.fichesPretes())
            .arg(statistiques.pourcentPretes()),
        f);

    titreDeSection(QStringLiteral("Scores au fil des tests"));
    const QString nomJournal = QString::fromLatin1(JournalProgres::nomFichier);
    QList<int> scores;
    const QList<JournalProgres::Test> tests =
        JournalProgres::lireOctets(DocumentStocke::lire(nomJournal, [](const QByteArray &octets) {
            return JournalProgres::lireOctets(octets).estLisible();
        })).tests();
    for (const JournalProgres::Test &test : tests)
        scores.append(test.score);
    graphique = new GraphiqueScores(scores, W - f, int(0.55 * W), f);
    conteneur->addChild(graphique);
    graphique->setPos(f / 2.0, m_p);
    m_p += int(0.55 * W) + f / 2;

    titreDeSection(QStringLiteral("Par fiche"));
    for (int i = 0; i < total; ++i) {
        const StatistiquesProgres::Fiche &stats = statistiques.fiches().at(i);
        auto *ligne =
            new LigneFicheProgres(i + 1, stats.points, stats.dernier, stats.meilleur, W, f);
        conteneur->addChild(ligne);
        ligne->setPos(0, m_p);
        m_p += ligne->hauteur();
        lignes.append(ligne);
    }
    m_p += f / 2;

    const QList<int> jamais = statistiques.jamaisPassees();
    QStringList numeros;
    for (int numero : jamais)
        numeros.append(QStringLiteral("N°") + QString::number(numero));
    jamaisPassees = ajouterTexte(
        jamais.isEmpty() ? QStringLiteral("<b>Jamais passées :</b> aucune, toutes les fiches "
                                          "ont été passées au moins une fois.")
                         : QStringLiteral("<b>Jamais passées (%1) :</b> %2")
                               .arg(jamais.size())
                               .arg(numeros.join(QStringLiteral(", "))),
        f);

    titreDeSection(QStringLiteral("Erreurs par thème"));
    finir();
    chargerContenu(QStringLiteral("permis.xml"),
                   [this](const QByteArray &data) { banqueChargee(data); });
}

TextBox *PageProgres::ajouterTexte(const QString &markup, qreal taille)
{
    const int f = singleton->taillePolice;
    auto *boite = new TextBox;
    TextBox::Format format;
    format.size = taille;
    format.breakLongWords = true;
    boite->setTextFormat(format);
    boite->setBoxWidth(largeurEcran - f, true);
    boite->setMarkup(markup);
    conteneur->addChild(boite);
    boite->setPos(f / 2.0, m_p);
    m_p += int(std::ceil(boite->boxHeight())) + f / 2;
    return boite;
}

void PageProgres::titreDeSection(const QString &texte)
{
    TextBox *boite =
        ajouterTexte(QStringLiteral("<b>") + texte.toHtmlEscaped() + QStringLiteral("</b>"),
                     1.15 * singleton->taillePolice);
    TextBox::Format format = boite->textFormat();
    format.colour = 0x005A96;
    boite->setTextFormat(format);
    boite->setMarkup(boite->markupText());
}

void PageProgres::banqueChargee(const QByteArray &data)
{
    if (estQuittee())
        return;
    QStringList ids;
    for (const EntreeErreur &entree : PageErreurs::lireErreurs())
        ids.append(entree.id);
    erreursParTheme =
        StatistiquesProgres::erreursParTheme(StatistiquesProgres::themesDeLaBanque(data), ids);
    QStringList lignesThemes;
    for (const auto &[theme, nombre] : std::as_const(erreursParTheme))
        lignesThemes.append(
            QStringLiteral("%1 : <b>%2</b>").arg(theme.toHtmlEscaped()).arg(nombre));
    parTheme = ajouterTexte(lignesThemes.isEmpty() ? QStringLiteral("Aucune erreur à revoir.")
                                                   : lignesThemes.join(QStringLiteral("<br>")),
                            0.85 * singleton->taillePolice);
    finir();
    m_charge = true;
}

void PageProgres::finir()
{
    scrollView->setContentSize(SizeInt(largeurEcran, m_p));
    conteneur->graphics().clear();
    conteneur->graphics().fillRect(QRectF(0, 0, largeurEcran, m_p), 0xFFFFFF, 0);
}

void PageProgres::quitterPage()
{
    libererScrollView(scrollView);
    lignes.clear();
}
