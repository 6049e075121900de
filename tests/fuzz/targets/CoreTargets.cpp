#include "CoreTargets.h"

#include "FuzzCheck.h"

#include "MesClass/apprendre/JournalProgres.h"
#include "MesClass/apprendre/ReponsesAdmises.h"
#include "MesClass/apprendre/SuiviErreurs.h"
#include "MesClass/bilan/FeuilleBilan.h"
#include "MesClass/ecrit/FichierErreurs.h"
#include "MesClass/repetition/DossierEnregistrements.h"
#include "MesClass/notes/FichierNotes.h"
#include "MesClass/repetition/FichierRepetitions.h"
#include "MesClass/ecrit/HistoriqueScores.h"
#include "MesClass/guide/LecturePage.h"
#include "MesClass/bilan/ListeBilans.h"
#include "MesClass/repetition/PhaseRepetition.h"
#include "MesClass/revision/CarnetRevisions.h"
#include "MesClass/revision/EstimationExamen.h"
#include "MesClass/revision/PlanRevisions.h"
#include "MesClass/ecrit/SommaireEcrit.h"
#include "kavel/DateHeure/DateHeure.h"
#include "kavel/ExtendsClass/NomPage.h"
#include "kavel/fichier/StoredText.h"
#include "kavel/sauvegarde/FichiersReconnus.h"
#include "kavel/sauvegarde/LimitesSauvegarde.h"
#include "kavel/sauvegarde/ManifesteSauvegarde.h"
#include "kavel/sauvegarde/zip/ImportDonnees.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include "tondra/egalite/BanqueQuestions.h"
#include "tondra/egalite/LectureReponse.h"
#include "tondra/egalite/StringEgalite.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <cstring>

#include <pugixml.hpp>

namespace {
/// Splits an input into a small integer (its first byte) and the rest.
std::pair<int, QByteArray> premierOctet(const QByteArray &data)
{
    if (data.isEmpty())
        return {0, QByteArray()};
    return {int(uchar(data.at(0))), data.mid(1)};
}

/// A text as the bank's reader gives it: no NUL, which no XML file holds, and line ends read
/// as "\n" (the XML reader turns every "\r" of a file into one).
QString commeLu(const QByteArray &octets)
{
    return QString::fromUtf8(octets).remove(QChar(0)).replace(u'\r', u'\n');
}
} // namespace

namespace CoreTargets {
void storedText(const QByteArray &data)
{
    const std::optional<QString> texte = StoredText::decode(data);
    if (data.size() < 2) {
        FUZZ_CHECK(!texte);
    } else {
        const int annonce = (int(uchar(data.at(0))) << 8) | int(uchar(data.at(1)));
        FUZZ_CHECK(texte.has_value() == (data.size() - 2 >= annonce));
        if (texte)
            FUZZ_CHECK(*texte == QString::fromUtf8(data.mid(2, annonce)));
        // A well-formed file is stored again byte for byte, trailing bytes dropped.
        if (StoredText::estUtf8(data))
            FUZZ_CHECK(StoredText::encode(*texte) == data.left(2 + annonce));
        else if (texte)
            FUZZ_CHECK(texte->contains(QChar::ReplacementCharacter));
    }

    // Any text, taken as UTF-16: what fits is stored and read back as its UTF-8 form says.
    const QString quelconque =
        QString::fromUtf16(reinterpret_cast<const char16_t *>(data.constData()), data.size() / 2);
    const QByteArray utf8 = quelconque.toUtf8();
    const std::optional<QByteArray> octets = StoredText::encode(quelconque);
    FUZZ_CHECK(octets.has_value() == (utf8.size() <= StoredText::maxBytes));
    if (octets) {
        FUZZ_CHECK(octets->size() == utf8.size() + 2);
        FUZZ_CHECK(StoredText::decode(*octets) == QString::fromUtf8(utf8));
    }
}

void questionBank(const QByteArray &data)
{
    const BanqueQuestions banque = BanqueQuestions::lire(data);
    if (!banque.estValide())
        FUZZ_CHECK(banque.questions().isEmpty() && banque.titre().isEmpty());
    const QList<QuestionEcrite> &questions = banque.questions();
    FUZZ_CHECK(banque.fiche(0).isEmpty() && banque.fiche(-1).isEmpty());
    StringEgalite matcher;
    for (int numero = 1; numero <= BanqueQuestions::nombreFiches + 1; ++numero) {
        const QList<QuestionEcrite> fiche = banque.fiche(numero);
        const qsizetype attendu =
            questions.size() >= numero
                ? (questions.size() - numero) / BanqueQuestions::nombreFiches + 1
                : 0;
        FUZZ_CHECK(fiche.size() == attendu);
        for (qsizetype k = 0; k < fiche.size(); ++k) {
            const QuestionEcrite &q = fiche.at(k);
            const QuestionEcrite &source =
                questions.at(numero - 1 + k * BanqueQuestions::nombreFiches);
            FUZZ_CHECK(q.question == source.question && q.solution == source.solution);
            // The page marks what the user typed; here the bank's own answer.
            StringEgalite::estJuste(matcher, q.reponse, q.reponse, q.solution, q.nan);
        }
    }
}

void matcher(const QByteArray &data)
{
    const auto [options, reste] = premierOctet(data);
    const bool nan = options & 1;
    const qsizetype coupure = reste.indexOf('\n');
    const QString tapee = QString::fromUtf8(coupure < 0 ? reste : reste.left(coupure));
    const QString solution = coupure < 0 ? QString() : QString::fromUtf8(reste.mid(coupure + 1));

    const QString normalisee = StringEgalite::normaliser(tapee);
    FUZZ_CHECK(!normalisee.contains(u' '));
    FUZZ_CHECK(StringEgalite::normaliser(normalisee) == normalisee.toLower());

    StringEgalite matcher;
    const bool une = matcher.egalite(normalisee, solution, nan);
    // One instance serves a whole page: a second mark of the same row gives the same result.
    FUZZ_CHECK(matcher.egalite(normalisee, solution, nan) == une);
    if (normalisee.size() > StringEgalite::longueurMaxReponseMarquee ||
        solution.size() > StringEgalite::longueurMaxSolution)
        FUZZ_CHECK(!une);
    const bool juste = StringEgalite::estJuste(matcher, tapee, solution, solution, nan);
    // Without a solution the expected answer here is empty: only an answer of nothing but
    // spaces and sentence punctuation meets it.
    const LectureReponse lue(tapee);
    if (solution.isEmpty())
        FUZZ_CHECK(juste == lue.entiere().isEmpty());
    for (const QString &alternative : lue.alternatives())
        FUZZ_CHECK(!alternative.contains(u' '));
}

void scoreHistory(const QByteArray &data)
{
    const auto [octet, reste] = premierOctet(data);
    const int nbFiches = octet % 41;
    HistoriqueScores historique = HistoriqueScores::lire(QString::fromUtf8(reste), nbFiches);
    FUZZ_CHECK(historique.nombreFiches() >= nbFiches);
    const int n = historique.nombreFiches();
    for (int i = -1; i <= n; ++i) {
        const QList<int> points = historique.points(i);
        FUZZ_CHECK(points.size() == HistoriqueScores::nombrePoints);
        for (int valeur : points)
            FUZZ_CHECK(valeur >= 0 && valeur <= 3);
        historique.scores(i);
    }

    // A result on some fiches, then the saved text read back gives the same dots.
    for (int i = 0; i < n && i < 3; ++i) {
        const int score = (i < reste.size() ? int(uchar(reste.at(i))) : 0) % 11;
        historique.enregistrerScore(i, score);
        FUZZ_CHECK(historique.points(i).last() == HistoriqueScores::valeurPoint(score));
    }
    historique.enregistrerScore(-1, 5);
    historique.enregistrerScore(n, 5);
    const QString texte = historique.texte();
    if (texte.toUtf8().size() > StoredText::maxBytes)
        return; // the page's save then fails and keeps the previous file
    const HistoriqueScores relu = HistoriqueScores::lire(texte, nbFiches);
    FUZZ_CHECK(relu.estLisible());
    FUZZ_CHECK(relu.nombreFiches() == n);
    for (int i = 0; i < n; ++i)
        FUZZ_CHECK(relu.points(i) == historique.points(i));
}

void mistakesFile(const QByteArray &data)
{
    const qsizetype coupure = data.indexOf('\n');
    const QByteArray fichier = coupure < 0 ? data : data.left(coupure);
    const QByteArray ajout = coupure < 0 ? QByteArray() : data.mid(coupure + 1);

    FichierErreurs erreurs = FichierErreurs::lire(QString::fromUtf8(fichier));
    const QList<EntreeErreur> avant = erreurs.entrees();
    Q_UNUSED(avant);

    const QList<QByteArray> champs = ajout.split('\t');
    EntreeErreur entree;
    entree.id = commeLu(champs.value(0));
    entree.question = commeLu(champs.value(1)).trimmed();
    entree.image = commeLu(champs.value(2));
    entree.reponse = commeLu(champs.value(3)).trimmed();
    erreurs.ajouterErreur(entree);
    const QList<EntreeErreur> apres = erreurs.entrees();
    FUZZ_CHECK(!apres.isEmpty());
    FUZZ_CHECK(apres.first().id == entree.id && apres.first().question == entree.question &&
               apres.first().image == entree.image);

    const QString texte = erreurs.texte();
    FUZZ_CHECK(texte.toUtf8().size() <= StoredText::maxBytes);
    // What the save keeps is the newest part of the list, in order.
    const QList<EntreeErreur> relues = FichierErreurs::lire(texte).entrees();
    FUZZ_CHECK(relues.size() <= apres.size());
    for (qsizetype i = 0; i < relues.size(); ++i)
        FUZZ_CHECK(relues.at(i).id == apres.at(i).id &&
                   relues.at(i).question == apres.at(i).question &&
                   relues.at(i).reponse == apres.at(i).reponse);
}

void sheet(const QByteArray &data)
{
    FeuilleBilan feuille = FeuilleBilan::lire(data);
    if (!feuille.estValide())
        FUZZ_CHECK(feuille.elements().isEmpty());
    const QList<ElementBilan> &elements = feuille.elements();
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const ElementBilan &e = elements.at(i);
        if (e.balise == u"phase")
            FUZZ_CHECK(e.valeur >= -2 && e.valeur <= 3);
        if (e.balise == u"manoe")
            FUZZ_CHECK(e.valeur >= -2 && e.valeur <= 0);
    }
    // Marks as the page sets them.
    for (int i = 0; i < int(elements.size()); ++i)
        feuille.setValeur(i,
                          (i % 6) - 2 > 0 && elements.at(i).balise == u"manoe" ? 0 : (i % 6) - 2);
    feuille.setValeur(-1, 3);
    feuille.setValeur(int(elements.size()), 3);
    const QString verdict = feuille.verdict();
    FUZZ_CHECK(verdict == FeuilleBilan::favorable || verdict == FeuilleBilan::insuffisant);
    const EntreeBilan entree =
        feuille.entreeListe(QStringLiteral("1/2/2024"), QStringLiteral("9h05"));
    FUZZ_CHECK(entree.points == feuille.total());

    // The saved sheet reads back with the same lines, marks and verdict.
    const QString texte =
        feuille.texteSauvegarde(QStringLiteral("1/2/2024"), QStringLiteral("9h05"));
    const FeuilleBilan relue = FeuilleBilan::lire(texte.toUtf8());
    FUZZ_CHECK(relue.estValide());
    FUZZ_CHECK(relue.elements().size() == elements.size() + 1);
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const ElementBilan &a = feuille.elements().at(i);
        const ElementBilan &b = relue.elements().at(i + 1);
        FUZZ_CHECK(a.balise == b.balise);
        FUZZ_CHECK(a.contenu == b.contenu);
        FUZZ_CHECK(a.valeur == b.valeur);
    }
    FUZZ_CHECK(relue.total() == feuille.total());
    FUZZ_CHECK(relue.verdict() == verdict);
    FUZZ_CHECK(relue.nomFichier() == feuille.nomFichier());
}

void sheetList(const QByteArray &data)
{
    ListeBilans liste = ListeBilans::lire(QString::fromUtf8(data));
    for (const EntreeBilan &e : liste.entrees())
        FUZZ_CHECK(e.id >= 0 && e.id <= ListeBilans::idMax);
    const int prochain = liste.prochainId();
    for (const EntreeBilan &e : liste.entrees())
        FUZZ_CHECK(prochain > e.id);
    for (const EntreeBilan &e : liste.entrees())
        ListeBilans::resume(e);

    EntreeBilan entree;
    entree.date = QStringLiteral("1/2/2024");
    entree.heure = QStringLiteral("9h05");
    entree.bilan = FeuilleBilan::favorable;
    const qsizetype avant = liste.entrees().size();
    const QList<int> aSupprimer = liste.ajouter(entree);
    FUZZ_CHECK(liste.entrees().size() <= qMin<qsizetype>(ListeBilans::nombreMax, avant + 1));
    FUZZ_CHECK(liste.entrees().last().id == prochain);
    // A file still listed is never deleted.
    for (int id : aSupprimer)
        for (const EntreeBilan &e : liste.entrees())
            FUZZ_CHECK(e.id != id);

    const ListeBilans relue = ListeBilans::lire(liste.texte());
    FUZZ_CHECK(relue.entrees().size() == liste.entrees().size());
    for (qsizetype i = 0; i < relue.entrees().size(); ++i) {
        const EntreeBilan &a = liste.entrees().at(i);
        const EntreeBilan &b = relue.entrees().at(i);
        FUZZ_CHECK(a.id == b.id && a.date == b.date && a.heure == b.heure && a.points == b.points &&
                   a.m1 == b.m1 && a.m2 == b.m2 && a.bilan == b.bilan);
    }
}

void writtenMenu(const QByteArray &data)
{
    const SommaireEcrit sommaire = SommaireEcrit::lire(data);
    if (!sommaire.estValide())
        FUZZ_CHECK(sommaire.fiches().isEmpty());
    FUZZ_CHECK(sommaire.fichesAvantTitre() >= 0 &&
               sommaire.fichesAvantTitre() <= sommaire.fiches().size());
    for (const FicheSommaire &fiche : sommaire.fiches())
        if (NomPage::estValide(fiche.lien))
            FUZZ_CHECK(!NomPage::fichierXml(fiche.lien).contains(u'/'));
}

void dateStamp(const QByteArray &data)
{
    qint64 ms = 0;
    std::memcpy(&ms, data.leftJustified(8, '\0').constData(), sizeof ms);
    static const QRegularExpression formeDate(QStringLiteral("^\\d{1,2}/\\d{1,2}/-?\\d+$"));
    static const QRegularExpression formeHeure(QStringLiteral("^\\d{1,2}h\\d{2}$"));
    for (const QDateTime &moment :
         {QDateTime::fromMSecsSinceEpoch(ms), QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC)}) {
        const QString date = DateHeure::date(moment);
        const QString heure = DateHeure::heure(moment);
        if (moment.isValid()) {
            FUZZ_CHECK(formeDate.match(date).hasMatch());
            FUZZ_CHECK(formeHeure.match(heure).hasMatch());
        }
    }
}

void pageReader(const QByteArray &data)
{
    pugi::xml_document document;
    const std::optional<pugi::xml_node> racine = LecturePage::racine(document, data);
    if (!racine)
        return;
    FUZZ_CHECK(std::strcmp(racine->name(), "data") == 0);
    // Every element at any depth, as the pages and the text areas read them.
    struct Visiteur : pugi::xml_tree_walker
    {
        bool for_each(pugi::xml_node &element) override
        {
            if (element.type() != pugi::node_element)
                return true;
            for (const char *nom : {"ecartY", "height", "points", "lien", "typepage"}) {
                const int entier = LecturePage::entier(element, nom);
                FUZZ_CHECK(entier >= -1000000000 && entier <= 1000000000);
            }
            const qreal zoom = LecturePage::zoom(element);
            FUZZ_CHECK(std::isfinite(zoom) && zoom != 0);
            const QString texte = LecturePage::texte(element);
            FUZZ_CHECK(texte == texte.trimmed());
            LecturePage::texteRiche(element);
            LecturePage::code(texte);
            const QString lien = LecturePage::attribut(element, "lien");
            if (NomPage::estValide(lien)) {
                FUZZ_CHECK(!lien.contains(u'/') && !lien.contains(QStringLiteral("..")));
            }
            return true;
        }
    } visiteur;
    pugi::xml_node data_ = *racine;
    data_.traverse(visiteur);
}

namespace {
/// What a note reads back as: the characters a document can carry, line ends as "\n", and
/// nothing of a text made only of white space (the reader drops such text).
QString relue(const FichierNotes::Note &note)
{
    QString texte = FichierNotes::texteStockable(note.contenu);
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (note.image)
        return texte.trimmed();
    for (const QChar c : std::as_const(texte))
        if (c != u' ' && c != u'\t' && c != u'\n')
            return texte;
    return QString();
}

void notesRelues(const QList<FichierNotes::Note> &notes)
{
    const QString document = FichierNotes::ecrire(notes);
    const std::optional<QList<FichierNotes::Note>> lues = FichierNotes::lire(document);
    FUZZ_CHECK(lues.has_value());
    FUZZ_CHECK(lues->size() == notes.size());
    for (qsizetype i = 0; i < notes.size(); ++i) {
        const FichierNotes::Note &a = notes.at(i);
        const FichierNotes::Note &b = lues->at(i);
        FUZZ_CHECK(a.image == b.image);
        FUZZ_CHECK(relue(a) == b.contenu);
        // A text's number is its rank, written for the file's readers, never read back.
        FUZZ_CHECK(!a.image || b.id == a.id);
    }
    FUZZ_CHECK(FichierNotes::tient(document) == (document.toUtf8().size() <= StoredText::maxBytes));
}
} // namespace

void notesFile(const QByteArray &data)
{
    const std::optional<QList<FichierNotes::Note>> lues =
        FichierNotes::lire(QString::fromUtf8(data));
    if (lues)
        notesRelues(*lues);

    // Notes as the page makes them: each line a text, or a photo when it starts with '@'.
    QList<FichierNotes::Note> notes;
    int id = 0;
    for (const QByteArray &ligne : data.split('\n')) {
        const QString texte = QString::fromUtf8(ligne);
        if (texte.startsWith(u'@'))
            notes.append({true, FichierNotes::nomImage(QStringLiteral("phase1"), ++id), id});
        else
            notes.append({false, texte, 0});
    }
    notesRelues(notes);
    const QString stockable = FichierNotes::texteStockable(QString::fromUtf8(data));
    FUZZ_CHECK(FichierNotes::texteStockable(stockable) == stockable);
    for (int n : {0, 1, 42})
        FUZZ_CHECK(FichierNotes::estNomImage(QStringLiteral("phase1"),
                                             FichierNotes::nomImage(QStringLiteral("phase1"), n)));
    FUZZ_CHECK(!FichierNotes::estNomImage(QStringLiteral("phase1"),
                                          FichierNotes::nomFichier(QStringLiteral("phase1"))));
}

void rehearsalsFile(const QByteArray &data)
{
    const std::optional<FichierRepetitions> lu = FichierRepetitions::lire(data);
    if (lu) {
        // Whatever was read, what is kept is on the scales, within the bounds, and reads back
        // the same.
        const QByteArray ecrit = lu->octets();
        FUZZ_CHECK(ecrit.size() <= StoredText::maxBytes);
        const std::optional<FichierRepetitions> relu = FichierRepetitions::lire(ecrit);
        FUZZ_CHECK(relu.has_value());
        FUZZ_CHECK(relu->octets() == ecrit);
        for (const PhaseRepetition &phase : {PhaseRepetition::oral(), PhaseRepetition::theme()}) {
            const int duree = lu->duree(phase.nom());
            FUZZ_CHECK(duree >= PhaseRepetition::dureeMinimale &&
                       duree <= PhaseRepetition::dureeMaximale &&
                       duree % PhaseRepetition::pasDuree == 0);
            for (int n = 1; n <= phase.nombreFiches(); ++n) {
                const QList<FichierRepetitions::Note> notes = lu->notes(phase.cle(n));
                FUZZ_CHECK(notes.size() <= FichierRepetitions::notesParFiche);
                for (const FichierRepetitions::Note &note : notes)
                    FUZZ_CHECK(phase.estNote(note.valeur));
            }
        }
    }
    // A recording's name names its card and moment, and is made again from them.
    const std::optional<DossierEnregistrements::Enregistrement> nom =
        DossierEnregistrements::lireNom(QString::fromUtf8(data));
    if (nom) {
        FUZZ_CHECK(nom->moment.isValid());
        const QString refait = DossierEnregistrements::nomFichier(nom->cle, nom->moment);
        FUZZ_CHECK(DossierEnregistrements::lireNom(refait).has_value());
        FUZZ_CHECK(DossierEnregistrements::lireNom(refait)->moment == nom->moment);
    }
}

void followUpFile(const QByteArray &data)
{
    const SuiviErreurs lu = SuiviErreurs::lireOctets(data);
    if (!lu.estLisible())
        return;
    const QByteArray ecrit = lu.octets();
    FUZZ_CHECK(ecrit.size() <= StoredText::maxBytes);
    const SuiviErreurs relu = SuiviErreurs::lireOctets(ecrit);
    FUZZ_CHECK(relu.estLisible());
    FUZZ_CHECK(relu.octets() == ecrit);
}

void progressJournal(const QByteArray &data)
{
    JournalProgres journal = JournalProgres::lireOctets(data);
    if (!journal.estLisible())
        return;
    journal.ajouter(QDateTime(QDate(2026, 12, 25), QTime(18, 0)), 3, 7);
    const QByteArray ecrit = journal.octets();
    FUZZ_CHECK(ecrit.size() <= StoredText::maxBytes);
    const JournalProgres relu = JournalProgres::lireOctets(ecrit);
    FUZZ_CHECK(relu.estLisible());
    FUZZ_CHECK(relu.tests().size() <= JournalProgres::nombreMax);
    FUZZ_CHECK(relu.octets() == ecrit);
}

void claimsFile(const QByteArray &data)
{
    const QList<QByteArray> lignes = data.split('\n');
    ReponsesAdmises admises = ReponsesAdmises::lireOctets(lignes.mid(2).join('\n'));
    if (!admises.estLisible())
        return;
    const QString question = QString::fromUtf8(lignes.value(0));
    const QString tapee = QString::fromUtf8(lignes.value(1));
    const bool ajoutee = admises.ajouter(question, tapee);
    const QByteArray ecrit = admises.octets();
    FUZZ_CHECK(ecrit.size() <= StoredText::maxBytes);
    const ReponsesAdmises relu = ReponsesAdmises::lireOctets(ecrit);
    FUZZ_CHECK(relu.estLisible());
    if (ajoutee)
        FUZZ_CHECK(relu.estAdmise(question, tapee));
}

void backupManifest(const QByteArray &data)
{
    const std::optional<ManifesteSauvegarde> lu = ManifesteSauvegarde::lire(data);
    if (!lu)
        return;
    FUZZ_CHECK(!ManifesteSauvegarde::formatPlusRecent(data));
    QSet<QString> noms;
    for (const ManifesteSauvegarde::Fichier &fichier : lu->fichiers) {
        FUZZ_CHECK(ManifesteSauvegarde::cheminSur(fichier.nom));
        FUZZ_CHECK(!fichier.nom.contains(QLatin1String("..")) && !fichier.nom.startsWith(u'/'));
        FUZZ_CHECK(fichier.taille >= 0 && fichier.taille <= LimitesSauvegarde::tailleFichierMax);
        FUZZ_CHECK(fichier.sha256.size() == 64);
        FUZZ_CHECK(!noms.contains(fichier.nom));
        noms.insert(fichier.nom);
    }
    const std::optional<ManifesteSauvegarde> relu = ManifesteSauvegarde::lire(lu->ecrire());
    FUZZ_CHECK(relu.has_value());
    FUZZ_CHECK(relu->fichiers.size() == lu->fichiers.size());
    for (int i = 0; i < relu->fichiers.size(); ++i) {
        FUZZ_CHECK(relu->fichiers.at(i).nom == lu->fichiers.at(i).nom);
        FUZZ_CHECK(relu->fichiers.at(i).taille == lu->fichiers.at(i).taille);
        FUZZ_CHECK(relu->fichiers.at(i).sha256 == lu->fichiers.at(i).sha256);
    }
}

void backupChecks(const QByteArray &data)
{
    // A name the import takes is one the app stores: safe, and bounded by its kind.
    const QString nom = QString::fromUtf8(data.left(300));
    if (const std::optional<FichiersReconnus::Fichier> reconnu =
            FichiersReconnus::reconnaitre(nom)) {
        FUZZ_CHECK(ManifesteSauvegarde::cheminSur(nom));
        FUZZ_CHECK(reconnu->tailleMax > 0 &&
                   reconnu->tailleMax <= LimitesSauvegarde::tailleFichierMax);
        FUZZ_CHECK(!reconnu->deCote || nom.contains(QLatin1String("-illisible")));
    }
    // A text the import reads as readable is one the app reads whole.
    if (FichiersReconnus::texteLisible(data)) {
        const std::optional<QByteArray> texte = StoredText::payload(data);
        FUZZ_CHECK(texte.has_value());
        FUZZ_CHECK(QByteArrayView(*texte).isValidUtf8());
        FUZZ_CHECK(FichiersReconnus::texteLisible(*StoredText::encodeUtf8(*texte)));
    }
}

void backupArchive(const QByteArray &data)
{
    QTemporaryDir racine;
    FUZZ_CHECK(racine.isValid());
    const QString zip = racine.filePath(QStringLiteral("s.zip"));
    {
        QFile fichier(zip);
        FUZZ_CHECK(fichier.open(QIODevice::WriteOnly));
        FUZZ_CHECK(fichier.write(data) == data.size());
    }
    const QString dossier = racine.filePath(QStringLiteral("permisd"));
    FUZZ_CHECK(QDir().mkpath(dossier));
    ImportDonnees import(dossier);
    const QDateTime moment(QDate(2026, 12, 25), QTime(18, 30));
    const bool accepte = !import.preparer(zip, moment) && !import.appliquer();
    QStringList voisins =
        QDir(racine.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    voisins.removeAll(QStringLiteral("s.zip"));
    voisins.removeAll(QStringLiteral("permisd"));
    if (!accepte) {
        FUZZ_CHECK(voisins.isEmpty());
        FUZZ_CHECK(QDir(dossier).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System |
                                         QDir::NoDotAndDotDot));
        return;
    }
    FUZZ_CHECK(voisins.size() == 1 &&
               voisins.first().startsWith(QStringLiteral("permisd-avant-import-")));
    QDirIterator it(dossier, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        FUZZ_CHECK(!info.isSymLink());
        if (info.isDir())
            continue;
        FUZZ_CHECK(info.isFile());
        const QString relatif = QDir(dossier).relativeFilePath(info.filePath());
        const std::optional<FichiersReconnus::Fichier> reconnu =
            FichiersReconnus::reconnaitre(relatif);
        FUZZ_CHECK(reconnu.has_value());
        FUZZ_CHECK(info.size() <= reconnu->tailleMax);
        if (reconnu->genre == FichiersReconnus::Genre::Texte && !reconnu->deCote) {
            QFile texte(info.filePath());
            FUZZ_CHECK(texte.open(QIODevice::ReadOnly));
            FUZZ_CHECK(FichiersReconnus::texteLisible(texte.readAll()));
        }
    }
}

void reviewRecord(const QByteArray &data)
{
    CarnetRevisions carnet = CarnetRevisions::lireOctets(data);
    // Whatever was read: every state within the model's bounds, one more answer graded, the
    // record within one stored text, read back the same.
    const QDate jour(2027, 1, 4);
    carnet.noter(QStringLiteral("0-1"), ModeleFsrs::Encore, jour);
    for (const EtatQuestion &etat : carnet.etats()) {
        FUZZ_CHECK(etat.memoire.difficulte >= 1 && etat.memoire.difficulte <= 10);
        FUZZ_CHECK(etat.memoire.stabilite >= ModeleFsrs::stabiliteMin);
    }
    FUZZ_CHECK(carnet.journal().size() <= CarnetRevisions::journalMax);
    const QByteArray ecrit = carnet.octets();
    FUZZ_CHECK(ecrit.size() <= StoredText::maxBytes);
    const CarnetRevisions relu = CarnetRevisions::lireOctets(ecrit);
    FUZZ_CHECK(relu.etats().size() == carnet.etats().size());
    FUZZ_CHECK(relu.octets() == ecrit);
    // The plan and the estimate take any record.
    const PlanRevisions plan = PlanRevisions::calculer(relu, jour, jour.addDays(30), 10);
    FUZZ_CHECK(plan.cible() >= PlanRevisions::cibleMin && plan.cible() <= PlanRevisions::cibleMax);
    FUZZ_CHECK(plan.serieSuivante().size() <= PlanRevisions::serie);
    const EstimationExamen estimation =
        EstimationExamen::calculer(EstimationExamen::rappelsPrevus(relu, jour), {});
    double somme = 0;
    for (double p : estimation.scores())
        somme += p;
    FUZZ_CHECK(std::abs(somme - 1) < 1e-9);
}

QList<Entry> all()
{
    return {{"stored_text", storedText},
            {"question_bank", questionBank},
            {"matcher", matcher},
            {"score_history", scoreHistory},
            {"mistakes_file", mistakesFile},
            {"sheet", sheet},
            {"sheet_list", sheetList},
            {"written_menu", writtenMenu},
            {"date_stamp", dateStamp},
            {"page_reader", pageReader},
            {"notes_file", notesFile},
            {"rehearsals_file", rehearsalsFile},
            {"follow_up_file", followUpFile},
            {"progress_journal", progressJournal},
            {"claims_file", claimsFile},
            {"backup_manifest", backupManifest},
            {"backup_checks", backupChecks},
            {"backup_archive", backupArchive},

            {"review_record", reviewRecord}};
}
} // namespace CoreTargets
