#pragma once

#include "MesClass/ecrit/HistoriqueScores.h"
#include "kavel/ExtendsClass/ExtendsClass.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>

#include <future>
#include <optional>

class BoutonIndexCouleur;
class LoadSaveFichierUTF;

/// @brief The written-test menu: the fiches as a 4 x 5 grid of tiles, opened either for
/// learning ("Apprentissage") or as timed tests ("Test"). In test mode each tile shows its
/// fiche's last five results as dots, kept in the score history `sauvEcrit.xml`, which the
/// menu creates, updates when a test page reports a score, and redraws.
class PageEcrit final : public ExtendsClass
{
    Q_OBJECT
public:
    explicit PageEcrit(const QString &nomTitre = QStringLiteral("Test"),
                       const QString &nomFichier = QStringLiteral("sommaire"));

    inline static const QString modeApprentissage = QStringLiteral("Apprentissage");
    inline static const QString modeTest = QStringLiteral("Test");

    QString mode;
    bool fichierxml1 = false;
    QList<BoutonIndexCouleur *> bouton2;
    qreal ecarX = 0;
    qreal ecarY = 0;
    qreal largeurBouton = 0;
    /// In test mode: the index (from 0) of the tile tapped last.
    int numeroFiche = 0;
    inline static const QString fichierNom = QStringLiteral("sauvEcrit.xml");

    /// Records a test's score for fiche `fiche` (from 0), then redraws every tile's dots.
    /// Each test page this menu opens reports to it alone, under the fiche it was opened on.
    void sauvegarderScore(int fiche, int score);
    /// Replaces the newest score of fiche `fiche` (a refused answer counted as right).
    void corrigerScore(int fiche, int score);
    bool estCharge() const { return m_charge; }

    /// The written-test menu in test mode that is open on the page stack, if any: "Tests
    /// écrits" elsewhere goes back to it rather than stacking a second one.
    static PageEcrit *menuTestOuvert();
    /// The dots a tile shows for its stored points, oldest first, and its scores: a score
    /// that counts the fiche as known is not shown as a failure.
    static QList<int> pointsAMontrer(QList<int> points, const QList<int> &scores);

    /// The message shown once when the score history was damaged and started afresh.
    static QString messageMisDeCote();
    /// The message when a score or its correction could not be stored.
    static QString messageScoreNonEnregistre(const QString &raison);
    /// The message when the dated journal of tests could not be stored.
    static QString messageJournalNonEnregistre(const QString &raison);
    /// The message when the history had to shed what the menu never reads to take a score.
    static QString messageHistoriqueRogne(bool copieGardee);
    /// The same for the dated journal of tests.
    static QString messageJournalRogne();

protected:
    void quitterPage() override;

private:
    void xmlCharger(const QByteArray &data);
    void calculPosition(qreal hauteurUtile);
    void traiterXml();
    void dessinerPoints(const HistoriqueScores &historique);
    void boutonCliquer(BoutonIndexCouleur *tuile);
    /// The stored history's bytes; empty when there is none, or when it could not be read
    /// (it is then kept aside, see mettreDeCoteHistorique).
    QByteArray lireHistorique();
    /// Adds to or corrects the dated journal of tests that the progress page charts; done when
    /// the returned future is (its destructor waits), which gives the message for the user:
    /// why the journal could not be stored, or what it shed to take the test; empty when it
    /// was stored as it was.
    std::future<QString> noterProgres(int fiche, int score, bool correction);
    /// Writes the history in hand after a new or corrected score, and tells the user when the
    /// score or the journal `journal` could not be stored.
    void ecrireHistorique(std::future<QString> journal);
    void retenirHistorique(const QByteArray &octets);
    /// Keeps the unreadable history aside and tells the user once, on this page or, while the
    /// test page is above it, on that page.
    void mettreDeCoteHistorique();
    /// Tells the user on this page, or on the test page above it.
    void signaler(const QString &message);

    LoadSaveFichierUTF *m_fichier = nullptr;
    // The history as last read or written, and the stored text it was read from or written
    // as: a score is added to it without parsing the file again, unless the file changed.
    HistoriqueScores m_historique;
    std::optional<QByteArray> m_octetsHistorique;
    /// An unreadable history that could not be kept aside: never written over.
    bool m_historiqueBloque = false;
    bool m_charge = false;
};
