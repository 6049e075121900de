#include <QtTest>

#include <exception>
#include <regex>

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <pugixml.hpp>

#include "MesClass/ecrit/SommaireEcrit.h"
#include "tondra/egalite/BanqueQuestions.h"
#include "tondra/egalite/StringEgalite.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int nombreQuestions = 200;
constexpr int nombreThemes = 10;
constexpr int questionsParTheme = 20;
constexpr int questionsParFiche = 10;

QString dossierSource()
{
    return qEnvironmentVariable("PERMISD_SOURCE_DIR", QString::fromUtf8(PERMISD_SOURCE_DIR));
}

QByteArray lireFichier(const QString &relatif)
{
    QFile fichier(dossierSource() + u'/' + relatif);
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    return fichier.readAll();
}

// The terms the matcher ends up testing: the texts between the operators, each with its
// first "(" and first ")" dropped, its first comma read as a point and its "!" removed.
QStringList termes(const QString &solution)
{
    QStringList resultat;
    QString courant;
    const auto terminer = [&resultat, &courant] {
        QString terme = courant;
        const qsizetype ouvrante = terme.indexOf(u'(');
        if (ouvrante >= 0)
            terme.remove(ouvrante, 1);
        const qsizetype fermante = terme.indexOf(u')');
        if (fermante >= 0)
            terme.remove(fermante, 1);
        const qsizetype virgule = terme.indexOf(u',');
        if (virgule >= 0)
            terme[virgule] = u'.';
        if (terme.startsWith(u'!'))
            terme.remove(0, 1);
        resultat.append(terme);
        courant.clear();
    };
    for (const QChar c : solution) {
        if (c == u'&' || c == u'|')
            terminer();
        else
            courant += c;
    }
    terminer();
    return resultat;
}

bool motifValide(const QString &motif)
{
    try {
        const std::wregex expression(motif.toStdWString(), std::regex::ECMAScript);
        Q_UNUSED(expression);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// One line of answers.tsv: a typed answer the marking must accept or refuse for a question.
struct LigneTable
{
    int ligne = 0;
    int position = 0;
    bool accepter = false;
    QString tape;
};

// Reads the table; a malformed line is reported in `erreur` and stops the reading.
QList<LigneTable> lireTable(const QByteArray &contenu, QString *erreur)
{
    QList<LigneTable> lignes;
    const QStringList textes = QString::fromUtf8(contenu).split(u'\n');
    for (qsizetype i = 0; i < textes.size(); ++i) {
        QString texte = textes.at(i);
        if (texte.endsWith(u'\r'))
            texte.chop(1);
        if (texte.isEmpty() || texte.startsWith(u'#'))
            continue;
        const QStringList colonnes = texte.split(u'\t');
        bool nombre = false;
        const int position = colonnes.value(0).toInt(&nombre);
        const QString verdict = colonnes.value(1);
        if (colonnes.size() != 3 || !nombre || position < 1 || position > nombreQuestions ||
            (verdict != u"accept"_s && verdict != u"refuse"_s) || colonnes.at(2).isEmpty()) {
            *erreur = u"answers.tsv line %1 is malformed: %2"_s.arg(i + 1).arg(texte);
            return {};
        }
        lignes.append({int(i + 1), position, verdict == u"accept"_s, colonnes.at(2)});
    }
    return lignes;
}

// The topic heading each question stands under, by question text, walking the bank the way
// its readers do.
QHash<QString, QString> themesParQuestion(const QByteArray &xml, QList<int> *tailleDesBlocs)
{
    QHash<QString, QString> themes;
    pugi::xml_document document;
    if (!document.load_buffer(xml.constData(), size_t(xml.size())))
        return themes;
    QString theme;
    for (const pugi::xml_node &element : document.document_element().children()) {
        if (element.type() != pugi::node_element)
            continue;
        const QString nom = QString::fromUtf8(element.name());
        const QString texte = QString::fromUtf8(element.text().get()).trimmed();
        if (nom == u"theme"_s) {
            theme = texte;
            tailleDesBlocs->append(0);
        } else if (nom == u"question"_s) {
            themes.insert(texte, theme);
            if (!tailleDesBlocs->isEmpty())
                ++tailleDesBlocs->last();
        }
    }
    return themes;
}
} // namespace

class tst_QuestionBankContent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void laBanqueCompteDeuxCentsQuestionsDistinctes();
    void laBanqueEstFaiteDeDixBlocsDeVingt();
    void chaqueQuestionSuitLesReglesDesDonnees_data();
    void chaqueQuestionSuitLesReglesDesDonnees();
    void chaqueFicheMeleDixThemes_data();
    void chaqueFicheMeleDixThemes();
    void laTableCouvreChaqueQuestion_data();
    void laTableCouvreChaqueQuestion();
    void chaqueReponseTapeeEstNoteeCommePrevu_data();
    void chaqueReponseTapeeEstNoteeCommePrevu();
    void leSommaireOuvreLesVingtFichesDeLaBanque();
    void laBanqueDEssaiALaMemeForme();

private:
    QByteArray m_xml;
    BanqueQuestions m_banque;
    QList<LigneTable> m_table;
};

void tst_QuestionBankContent::initTestCase()
{
    m_xml = lireFichier(u"data/permis.xml"_s);
    QVERIFY2(!m_xml.isEmpty(), "data/permis.xml is missing or empty");
    m_banque = BanqueQuestions::lire(m_xml);
    QVERIFY2(m_banque.estValide(), "data/permis.xml is not a well-formed bank");

    const QByteArray table = lireFichier(u"tests/content/answers.tsv"_s);
    QVERIFY2(!table.isEmpty(), "tests/content/answers.tsv is missing or empty");
    QString erreur;
    m_table = lireTable(table, &erreur);
    QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
}

void tst_QuestionBankContent::laBanqueCompteDeuxCentsQuestionsDistinctes()
{
    QCOMPARE(m_banque.questions().size(), nombreQuestions);
    QSet<QString> vues;
    for (const QuestionEcrite &question : m_banque.questions()) {
        QVERIFY2(!vues.contains(question.question), qPrintable(question.question));
        vues.insert(question.question);
    }
}

void tst_QuestionBankContent::laBanqueEstFaiteDeDixBlocsDeVingt()
{
    QList<int> tailles;
    themesParQuestion(m_xml, &tailles);
    QCOMPARE(tailles, QList<int>(nombreThemes, questionsParTheme));
}

void tst_QuestionBankContent::chaqueQuestionSuitLesReglesDesDonnees_data()
{
    QTest::addColumn<int>("position");
    for (int k = 1; k <= nombreQuestions; ++k)
        QTest::addRow("question %d has text, an answer, and a solution it needs", k) << k;
}

void tst_QuestionBankContent::chaqueQuestionSuitLesReglesDesDonnees()
{
    QFETCH(int, position);
    QVERIFY(position <= m_banque.questions().size());
    const QuestionEcrite &question = m_banque.questions().at(position - 1);

    QVERIFY2(!question.question.isEmpty(), "empty question text");
    QVERIFY2(!question.reponse.isEmpty(), "empty answer");
    // The plain comparison strips spaces from the typed side only.
    if (question.reponse.contains(u' '))
        QVERIFY2(!question.solution.isEmpty(), "an answer with a space needs a solution");
    QVERIFY2(question.image.isEmpty() ||
                 QFile::exists(dossierSource() + u"/data/images/"_s + question.image),
             qPrintable(u"missing picture "_s + question.image));

    if (question.solution.isEmpty())
        return;
    for (const QString &terme : termes(question.solution)) {
        const QString message = u"term «%1» of «%2»"_s.arg(terme, question.solution);
        QVERIFY2(!terme.isEmpty(), qPrintable(message + u" is empty"_s));
        // Typed answers reach the terms lower-cased and without spaces.
        QVERIFY2(terme == terme.toLower(), qPrintable(message + u" is not lower case"_s));
        QVERIFY2(!terme.contains(u' '), qPrintable(message + u" holds a space"_s));
        QVERIFY2(motifValide(terme), qPrintable(message + u" is no valid pattern"_s));
        // A term that begins with a number compares that number only: whatever follows it
        // ("4clignot") would be ignored, and any answer beginning with 4 would meet it.
        static const QRegularExpression debutNumerique(u"^[+-]?\\.?[0-9]"_s);
        static const QRegularExpression nombreSeul(u"^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"_s);
        if (!question.nan && debutNumerique.match(terme).hasMatch())
            QVERIFY2(nombreSeul.match(terme).hasMatch(),
                     qPrintable(message + u" begins with a number but goes on"_s));
    }
}

void tst_QuestionBankContent::chaqueFicheMeleDixThemes_data()
{
    QTest::addColumn<int>("numero");
    for (int n = 1; n <= BanqueQuestions::nombreFiches; ++n)
        QTest::addRow("fiche %d holds ten questions from ten topics", n) << n;
}

void tst_QuestionBankContent::chaqueFicheMeleDixThemes()
{
    QFETCH(int, numero);
    QList<int> tailles;
    const QHash<QString, QString> themes = themesParQuestion(m_xml, &tailles);
    const QList<QuestionEcrite> fiche = m_banque.fiche(numero);
    QCOMPARE(fiche.size(), questionsParFiche);
    QSet<QString> themesVus;
    for (const QuestionEcrite &question : fiche)
        themesVus.insert(themes.value(question.question));
    QCOMPARE(themesVus.size(), questionsParFiche);
}

void tst_QuestionBankContent::laTableCouvreChaqueQuestion_data()
{
    QTest::addColumn<int>("position");
    for (int k = 1; k <= nombreQuestions; ++k)
        QTest::addRow("question %d has its answer and one more form accepted, two refused", k) << k;
}

void tst_QuestionBankContent::laTableCouvreChaqueQuestion()
{
    QFETCH(int, position);
    QVERIFY(position <= m_banque.questions().size());
    const QString &reponse = m_banque.questions().at(position - 1).reponse;
    int acceptees = 0;
    int refusees = 0;
    bool reponseTelleQuelle = false;
    for (const LigneTable &ligne : std::as_const(m_table)) {
        if (ligne.position != position)
            continue;
        if (ligne.accepter) {
            ++acceptees;
            reponseTelleQuelle = reponseTelleQuelle || ligne.tape == reponse;
        } else {
            ++refusees;
        }
    }
    QVERIFY2(reponseTelleQuelle,
             qPrintable(u"the answer «%1» as written is not listed"_s.arg(reponse)));
    QVERIFY2(acceptees >= 2, "fewer than two accepted forms");
    QVERIFY2(refusees >= 2, "fewer than two refused answers");
}

void tst_QuestionBankContent::chaqueReponseTapeeEstNoteeCommePrevu_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("accepter");
    for (const LigneTable &ligne : std::as_const(m_table)) {
        const QByteArray nom = (u"question %1 %2 «%3» (line %4)"_s)
                                   .arg(ligne.position)
                                   .arg(ligne.accepter ? u"accepts"_s : u"refuses"_s, ligne.tape)
                                   .arg(ligne.ligne)
                                   .toUtf8();
        QTest::newRow(nom.constData()) << ligne.position << ligne.tape << ligne.accepter;
    }
}

void tst_QuestionBankContent::chaqueReponseTapeeEstNoteeCommePrevu()
{
    QFETCH(int, position);
    QFETCH(QString, tape);
    QFETCH(bool, accepter);
    QVERIFY(position <= m_banque.questions().size());
    const QuestionEcrite &question = m_banque.questions().at(position - 1);
    StringEgalite matcher;
    QCOMPARE(StringEgalite::estJuste(matcher, tape, question.reponse, question.solution,
                                     question.nan, question.question),
             accepter);
}

void tst_QuestionBankContent::leSommaireOuvreLesVingtFichesDeLaBanque()
{
    const SommaireEcrit sommaire = SommaireEcrit::lire(lireFichier(u"data/sommaire.xml"_s));
    QVERIFY(sommaire.estValide());
    QVERIFY(sommaire.fichierUnique());
    QCOMPARE(sommaire.fichesAvantTitre(), 0);
    QCOMPARE(sommaire.fiches().size(), BanqueQuestions::nombreFiches);
    for (int n = 1; n <= BanqueQuestions::nombreFiches; ++n) {
        QCOMPARE(sommaire.fiches().at(n - 1).lien, QString::number(n));
        QCOMPARE(sommaire.fiches().at(n - 1).titre, u"Fiche %1"_s.arg(n));
    }
}

void tst_QuestionBankContent::laBanqueDEssaiALaMemeForme()
{
    const BanqueQuestions essai = BanqueQuestions::lire(lireFichier(u"data/permisd.xml"_s));
    QVERIFY(essai.estValide());
    QVERIFY(!essai.questions().isEmpty());
    for (const QuestionEcrite &question : essai.questions()) {
        QVERIFY2(!question.reponse.isEmpty(), qPrintable(question.question));
        if (question.reponse.contains(u' '))
            QVERIFY2(!question.solution.isEmpty(), qPrintable(question.question));
    }
}

QTEST_GUILESS_MAIN(tst_QuestionBankContent)
#include "tst_QuestionBankContent.moc"
