#include "MesClass/apprendre/PageProgres.h"

#include "MesClass/ecrit/DocumentStocke.h"
#include "MesClass/ecrit/FichierErreurs.h"
#include "MesClass/ecrit/HistoriqueScores.h"
#include "MesClass/apprendre/JournalProgres.h"
#include "MesClass/ecrit/PageEcrit.h"
#include "MesClass/revision/RevisionsDuJour.h"
#include "MesClass/revision/SuiviRevisions.h"
#include "MesClass/revision/TextePreparation.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/singleton/MonSingleton.h"
#include "kavel/texte/CouleursTexte.h"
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
    // Read once: the reader's own parse tells whether the file is a journal.
    JournalProgres journal;
    DocumentStocke::lire(nomJournal, [&journal](const QByteArray &octets) {
        journal = JournalProgres::lireOctets(octets);
        return journal.estLisible();
    });
    const QList<JournalProgres::Test> tests = journal.tests();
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
    TextBox *boite = nouveauTexte(taille, false, 0x000000);
    boite->setMarkup(markup);
    placer(boite);
    return boite;
}

TextBox *PageProgres::ajouterTexte(const QString &texte, qreal taille, bool gras, quint32 couleur)
{
    TextBox *boite = nouveauTexte(taille, gras, couleur);
    boite->setPlain(texte);
    placer(boite);
    return boite;
}

TextBox *PageProgres::nouveauTexte(qreal taille, bool gras, quint32 couleur)
{
    auto *boite = new TextBox;
    TextBox::Format format;
    format.size = taille;
    format.bold = gras;
    format.colour = couleur;
    format.breakLongWords = true;
    boite->setTextFormat(format);
    boite->setBoxWidth(largeurEcran - singleton->taillePolice, true);
    return boite;
}

void PageProgres::placer(TextBox *boite)
{
    const int f = singleton->taillePolice;
    conteneur->addChild(boite);
    boite->setPos(f / 2.0, m_p);
    m_p += int(std::ceil(boite->boxHeight())) + f / 2;
}

void PageProgres::titreDeSection(const QString &texte)
{
    // Plain one-paragraph texts are laid out the fast way.
    ajouterTexte(texte, 1.15 * singleton->taillePolice, true, CouleursTexte::bleuAction);
}

void PageProgres::banqueChargee(const QByteArray &data)
{
    if (estQuittee())
        return;
    LoadSaveFichierUTF fichier;
    const QString nom = QString::fromLatin1(FichierErreurs::nomFichier);
    const QStringList ids =
        fichier.existeFichier(nom)
            ? FichierErreurs::lireOctets(fichier.loadOctets(nom).value_or(QByteArray()))
                  .identifiants()
                  .values()
            : QStringList();
    erreursParTheme =
        StatistiquesProgres::erreursParTheme(StatistiquesProgres::themesDeLaBanque(data), ids);
    const qreal taille = 0.85 * singleton->taillePolice;
    if (erreursParTheme.isEmpty())
        parTheme.append(
            ajouterTexte(QStringLiteral("Aucune erreur à revoir."), taille, false, 0x000000));
    for (const auto &[theme, nombre] : std::as_const(erreursParTheme))
        parTheme.append(ajouterTexte(QStringLiteral("%1 : %2").arg(theme).arg(nombre), taille,
                                     false, 0x000000));

    titreDeSection(TextePreparation::titre());
    QString message;
    const CarnetRevisions carnet = SuiviRevisions::lireEtats(&message);
    if (!message.isEmpty())
        afficherMessage(message);
    const QStringList paragraphes = TextePreparation::paragraphes(
        carnet, RevisionsDuJour::aujourdhui(), RevisionsDuJour::lireReglage().examen(),
        StatistiquesProgres::themesDeLaBanque(data));
    for (const QString &paragraphe : paragraphes)
        preparation.append(ajouterTexte(paragraphe, taille));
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
