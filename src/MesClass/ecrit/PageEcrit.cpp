#include "MesClass/ecrit/PageEcrit.h"

#include <future>
#include <string_view>
#include <system_error>

#include <pugixml.hpp>

#include "MesClass/ecrit/DocumentStocke.h"
#include "MesClass/ecrit/HistoriqueScores.h"
#include "MesClass/apprendre/JournalProgres.h"
#include "MesClass/apprendre/StatistiquesProgres.h"
#include "MesClass/ecrit/PageTest1.h"
#include "MesClass/ecrit/PageTest2.h"
#include "MesClass/ecrit/PageTrel1.h"
#include "MesClass/ecrit/PageTrel2.h"
#include "MesClass/ecrit/Utile.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/fichier/XmlTexte.h"
#include "kavel/singleton/EventNames.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/Clock.h"
#include "platform/ContentLoader.h"
#include "platform/CoreServices.h"
#include "platform/DebugTrace.h"
#include "platform/StorageFolder.h"
#include "tondra/bouton/BoutonIndexCouleur.h"

namespace {
// The test-mode menus open on the stack, oldest first.
QList<QPointer<PageEcrit>> s_menusTest;
} // namespace

PageEcrit::PageEcrit(const QString &nomTitre, const QString &nomFichier)
    : mode(nomTitre), m_fichier(new LoadSaveFichierUTF(this))
{
    ajouterBoutonRetour();
    // Not the guide page's "Écrit" again: the title says which menu this is.
    titre->setTitre(mode == modeApprentissage ? modeApprentissage : QStringLiteral("Tests écrits"));
    const auto erreur =
        ContentLoader::loadText(nomFichier + QStringLiteral(".xml"), this,
                                [this](const QByteArray &data) { xmlCharger(data); });
    if (erreur)
        DebugTrace::write(QStringLiteral("Unable to load URL: ") + *erreur);
}

void PageEcrit::calculPosition(qreal hauteurUtile)
{
    ecarX = largeurEcran / 4.0;
    ecarY = hauteurUtile / 5.0;
    largeurBouton = ecarX < ecarY ? ecarX / 1.2 : ecarY / 1.2;
    ecarX = (largeurEcran - 4 * largeurBouton) / 5.0;
    ecarY = (hauteurUtile - 5 * largeurBouton) / 6.0;
}

void PageEcrit::xmlCharger(const QByteArray &data)
{
    if (estQuittee())
        return;
    pugi::xml_document document;
    if (!XmlTexte::lireData(document, data))
        return;
    const int hauteurBarre = hauteurTitre();
    int k = 0;
    for (const pugi::xml_node &enfant : document.child("data").children()) {
        const std::string_view nom = enfant.name();
        if (nom == "titre") {
            fichierxml1 = std::string_view(enfant.attribute("type").value()) == "1fichier";
            calculPosition(hauteurEcran - hauteurBarre);
        } else if (nom == "bouton") {
            auto *tuile = new BoutonIndexCouleur(
                QStringLiteral("Fiche"), QStringLiteral("N°") + QString::number(k + 1),
                int(largeurBouton), 0xFFFFFF, singleton->couleurBouton);
            tuile->typePage = QString::fromUtf8(enfant.attribute("typepage").value());
            tuile->nomFichier = QString::fromUtf8(enfant.attribute("lien").value());
            tuile->numeroBouton = k;
            const int i = k % 4;
            const int j = k / 4;
            addChild(tuile);
            tuile->setPos(ecarX + (ecarX + largeurBouton) * i,
                          ecarY + (ecarY + largeurBouton) * j + hauteurBarre);
            auto cliquer = [this, tuile](const PointerEvent &) { boutonCliquer(tuile); };
            if (singleton->tablette)
                connect(tuile, &Container::tapped, this, cliquer);
            else
                connect(tuile, &Container::clicked, this, cliquer);
            bouton2.append(tuile);
            ++k;
        }
    }
    BoutonIndexCouleur::unifierNoms(bouton2);

    if (mode == modeTest) {
        if (!m_fichier->existeFichier(fichierNom) &&
            !m_fichier->saveFichier(fichierNom, Utile::creerXml(int(bouton2.size()))))
            afficherMessage(QStringLiteral("Le fichier des scores n'a pas pu être créé : ") +
                            m_fichier->raisonEchec() +
                            QStringLiteral(". Vos scores ne seront pas gardés tant qu'il manque."));
        traiterXml();
        s_menusTest.append(this);
        // Shown again after another menu above recorded a test: the dots follow the file.
        connect(this, &QGraphicsObject::visibleChanged, this, [this] {
            if (isVisible() && !estQuittee() && lireHistorique() != m_octetsHistorique)
                traiterXml();
        });
    }
    m_charge = true;
}

QByteArray PageEcrit::lireHistorique()
{
    if (!m_fichier->existeFichier(fichierNom))
        return {};
    const std::optional<QByteArray> octets = m_fichier->loadOctets(fichierNom);
    if (!octets) {
        mettreDeCoteHistorique();
        return {};
    }
    return *octets;
}

void PageEcrit::retenirHistorique(const QByteArray &octets)
{
    m_historique = HistoriqueScores::lireOctets(octets, int(bouton2.size()));
    if (!octets.isEmpty() && !m_historique.estLisible())
        mettreDeCoteHistorique();
    m_octetsHistorique = m_historique.estLisible() ? octets : QByteArray();
}

void PageEcrit::mettreDeCoteHistorique()
{
    DebugTrace::write(QStringLiteral("unreadable score history, started again: ") + fichierNom);
    if (!m_fichier->mettreDeCote(fichierNom)) {
        m_historiqueBloque = true;
        return;
    }
    m_historiqueBloque = false;
    signaler(messageMisDeCote());
}

void PageEcrit::signaler(const QString &message)
{
    // Only the top page shows: below the test page, that page tells it.
    if (isVisible())
        afficherMessage(message);
    else
        singleton->dispatcherEvenement.dispatch(EventNames::echecEnregistrement, message);
}

QString PageEcrit::messageMisDeCote()
{
    return QStringLiteral("Le fichier des scores était abîmé ; il a été mis de côté et "
                          "recommencé.");
}

void PageEcrit::traiterXml()
{
    retenirHistorique(lireHistorique());
    dessinerPoints(m_historique);
}

void PageEcrit::dessinerPoints(const HistoriqueScores &historique)
{
    for (int i = 0; i < bouton2.size(); ++i) {
        const QList<int> scores = historique.derniersScores(i, HistoriqueScores::nombrePoints);
        bouton2.at(i)->dessinerPoint(pointsAMontrer(historique.points(i), scores));
        bouton2.at(i)->afficherDernierScore(scores.isEmpty() ? -1 : scores.last());
    }
}

std::future<QString> PageEcrit::noterProgres(int fiche, int score, bool correction)
{
    // The journal touches no widget: it is read, updated and written on a thread of its own
    // while the history is written here, so the two waits for the disk overlap.
    auto noter = [score, correction, fiche,
                  quand = CoreServices::clock().localDateTime()]() -> QString {
        const QString nom = QString::fromLatin1(JournalProgres::nomFichier);
        JournalProgres journal;
        DocumentStocke::lire(nom, [&journal](const QByteArray &octets) {
            journal = JournalProgres::lireOctets(octets);
            return journal.estLisible();
        });
        if (correction)
            journal.corrigerDernier(fiche, score);
        else
            journal.ajouter(quand, fiche, score);
        if (!DocumentStocke::peutEcrire(nom))
            return messageJournalNonEnregistre(
                QStringLiteral("le fichier des progrès est illisible"));
        bool etrangers = false;
        const QByteArray octets = journal.octets(&etrangers);
        // The journal's foreign content is kept whole aside before it is left out.
        if (etrangers && !CoreServices::storage().copyAside(nom))
            DebugTrace::write(QStringLiteral("progress journal trimmed without a copy"));
        LoadSaveFichierUTF fichier;
        if (!fichier.saveOctets(nom, octets))
            return messageJournalNonEnregistre(fichier.raisonEchec());
        return etrangers ? messageJournalRogne() : QString();
    };
    try {
        return std::async(std::launch::async, noter);
    } catch (const std::system_error &) {
        std::promise<QString> fait;
        fait.set_value(noter());
        return fait.get_future();
    }
}

QString PageEcrit::messageScoreNonEnregistre(const QString &raison)
{
    return QStringLiteral("Le score n'a pas pu être enregistré : ") + raison + QLatin1Char('.');
}

QString PageEcrit::messageJournalNonEnregistre(const QString &raison)
{
    return QStringLiteral("Ce test n'a pas pu être ajouté à vos progrès : ") + raison +
           QLatin1Char('.');
}

void PageEcrit::ecrireHistorique(std::future<QString> journal)
{
    // The dots show what is stored: the history in hand once written, else the file as it stays.
    HistoriqueScores::Rognage rognage = HistoriqueScores::Rognage::Rien;
    const QByteArray octets = m_historique.octets(&rognage);
    // What the menu never reads is not the app's to lose: a whole copy stays aside.
    const bool etrangers = rognage == HistoriqueScores::Rognage::Etrangers && !m_historiqueBloque;
    const std::optional<QString> copie =
        etrangers ? CoreServices::storage().copyAside(fichierNom) : std::nullopt;
    if (etrangers)
        DebugTrace::write(QStringLiteral("score history trimmed of what the menu never reads") +
                          (copie ? QStringLiteral(", copy: ") + *copie : QString()));
    QString raison;
    if (m_historiqueBloque)
        raison = QStringLiteral("le fichier des scores est illisible");
    else if (m_fichier->saveOctets(fichierNom, octets))
        m_octetsHistorique = octets;
    else
        raison = m_fichier->raisonEchec();
    if (!raison.isEmpty()) {
        signaler(messageScoreNonEnregistre(raison));
        retenirHistorique(lireHistorique());
    } else if (rognage != HistoriqueScores::Rognage::Rien) {
        // From now on the history in hand is the one stored, trimmed once.
        retenirHistorique(octets);
    }
    dessinerPoints(m_historique);
    const QString messageJournal = journal.valid() ? journal.get() : QString();
    // One message at a time: the score's failure already says the disk refused.
    if (!raison.isEmpty())
        return;
    if (etrangers)
        signaler(messageHistoriqueRogne(copie.has_value()) +
                 (messageJournal.isEmpty() ? QString() : QLatin1Char(' ') + messageJournal));
    else if (!messageJournal.isEmpty())
        signaler(messageJournal);
}

QString PageEcrit::messageHistoriqueRogne(bool copieGardee)
{
    return QStringLiteral("Le fichier des scores était plein d'éléments que l'application "
                          "n'utilise pas : ils en ont été retirés pour garder vos scores") +
           (copieGardee ? QStringLiteral(", et une copie complète a été mise de côté.")
                        : QStringLiteral("."));
}

QString PageEcrit::messageJournalRogne()
{
    return QStringLiteral("Le journal de vos progrès était plein d'éléments que l'application "
                          "n'utilise pas : ils en ont été retirés pour y ajouter ce test.");
}

void PageEcrit::sauvegarderScore(int fiche, int score)
{
    // Reading the file back costs far less than parsing it: the history in hand is used
    // unless the file is no longer what it was read from or written as.
    const QByteArray stocke = lireHistorique();
    if (stocke != m_octetsHistorique)
        retenirHistorique(stocke);
    m_historique.enregistrerScore(fiche, score);
    ecrireHistorique(noterProgres(fiche, score, false));
}

void PageEcrit::corrigerScore(int fiche, int score)
{
    const QByteArray stocke = lireHistorique();
    if (stocke != m_octetsHistorique)
        retenirHistorique(stocke);
    m_historique.corrigerDernierScore(fiche, score);
    ecrireHistorique(noterProgres(fiche, score, true));
}

QList<int> PageEcrit::pointsAMontrer(QList<int> points, const QList<int> &scores)
{
    // The newest points are the newest scores'. The file keeps an 8 as 1, like a 0; a fiche
    // whose score counts it as known shows it in the colour of a near miss, not of a failure.
    const qsizetype n = qMin(points.size(), scores.size());
    for (qsizetype k = 1; k <= n; ++k) {
        int &point = points[points.size() - k];
        if (point == 1 && scores.at(scores.size() - k) >= StatistiquesProgres::scorePret)
            point = 2;
    }
    return points;
}

PageEcrit *PageEcrit::menuTestOuvert()
{
    s_menusTest.removeAll(nullptr);
    return s_menusTest.isEmpty() ? nullptr : s_menusTest.last().data();
}

void PageEcrit::boutonCliquer(BoutonIndexCouleur *tuile)
{
    ExtendsClass *page = nullptr;
    if (mode == modeApprentissage) {
        if (fichierxml1)
            page = new PageTrel2(tuile->nomFichier);
        else
            page = new PageTrel1(tuile->nomFichier);
    } else if (mode == modeTest) {
        numeroFiche = tuile->numeroBouton;
        PageTest *test = nullptr;
        if (fichierxml1)
            test = new PageTest2(tuile->nomFichier);
        else
            test = new PageTest1(tuile->nomFichier, tuile->numeroBouton);
        // The score is the fiche's that was opened, and only this menu writes it, whatever
        // other pages the candidate stacks above.
        const int fiche = tuile->numeroBouton;
        connect(test, &PageTest::scoreMarque, this,
                [this, fiche](int score) { sauvegarderScore(fiche, score); });
        connect(test, &PageTest::scoreCorrige, this,
                [this, fiche](int score) { corrigerScore(fiche, score); });
        page = test;
    }
    if (page)
        singleton->dispatchChangerPage.dispatch(page);
}

void PageEcrit::quitterPage()
{
    s_menusTest.removeAll(this);
    for (BoutonIndexCouleur *tuile : std::as_const(bouton2))
        QObject::disconnect(tuile, nullptr, this, nullptr);
}
