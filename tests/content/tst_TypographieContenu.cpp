#include "kavel/texte/TypographieFrancaise.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTest>

#include <pugixml.hpp>

using namespace Qt::StringLiterals;

// Every text the shipped files show, once the app has spaced it as it does before laying it
// out: a « ; », « ! », « ? » or « : » always comes after a no-break space, so that it never
// starts a line alone. A sign written with no space before it, or after a line break of the
// file (which the rich-text reader turns into a plain space), is what this catches.
class tst_TypographieContenu : public QObject
{
    Q_OBJECT

private slots:
    void signesApresUneEspaceInsecable_data();
    void signesApresUneEspaceInsecable();
    void leControleVoitLesFautes_data();
    void leControleVoitLesFautes();
};

namespace {
QString dataDir()
{
    const QByteArray fromEnv = qgetenv("PERMISD_SOURCE_DIR");
    const QString root =
        fromEnv.isEmpty() ? QStringLiteral(PERMISD_SOURCE_DIR) : QString::fromLocal8Bit(fromEnv);
    return root + u"/data"_s;
}

// The text shown for an element, its inline markup (b, u, a) included.
QString texteMontre(const pugi::xml_node &noeud)
{
    QString texte;
    for (const pugi::xml_node &enfant : noeud.children()) {
        if (enfant.type() == pugi::node_pcdata || enfant.type() == pugi::node_cdata)
            texte += QString::fromUtf8(enfant.value());
        else if (enfant.type() == pugi::node_element)
            texte += texteMontre(enfant);
    }
    return texte.trimmed();
}

// Attributes whose value is a caption on screen (tiles' names and subjects, menu titles).
const char *const attributsMontres[] = {"nom", "phase", "titre", "sujet"};

// Each shown text of a file: the texts of the root's elements (not the question bank's
// matching patterns, which nobody sees, nor the bank's bare reference lines between
// elements) and the captions in attributes.
QStringList textesMontres(const pugi::xml_node &racine)
{
    QStringList textes;
    for (const pugi::xml_node &element : racine.children()) {
        if (element.type() != pugi::node_element)
            continue;
        if (std::string_view(element.name()) != "solution")
            textes.append(texteMontre(element));
        for (const char *nom : attributsMontres)
            if (const pugi::xml_attribute a = element.attribute(nom))
                textes.append(QString::fromUtf8(a.value()));
    }
    textes.removeAll(QString());
    return textes;
}

bool signeDouble(QChar c)
{
    return c == u';' || c == u'!' || c == u'?' || c == u':';
}

// The signs of a text, as shown, that do not follow a no-break space: each with what
// surrounds it.
QStringList fautes(const QString &texte)
{
    const QString montre = TypographieFrancaise::espacer(texte);
    QStringList trouvees;
    for (qsizetype i = 0; i < montre.size(); ++i) {
        if (!signeDouble(montre.at(i)))
            continue;
        // A run of signs (« ?! », « ... ? ») is spaced once, before its first sign.
        if (i > 0 && signeDouble(montre.at(i - 1)))
            continue;
        const QChar avant = i > 0 ? montre.at(i - 1) : QChar();
        if (avant == QChar(TypographieFrancaise::espaceFine) || avant == QChar(0x00A0))
            continue;
        trouvees.append(u"« "_s + montre.mid(qMax<qsizetype>(0, i - 20), 25).simplified() +
                        u" »"_s);
    }
    return trouvees;
}
} // namespace

void tst_TypographieContenu::signesApresUneEspaceInsecable_data()
{
    QTest::addColumn<QString>("fichier");
    const QStringList fichiers = QDir(dataDir()).entryList({u"*.xml"_s}, QDir::Files, QDir::Name);
    QVERIFY2(fichiers.size() > 50, "the shipped pages are found");
    for (const QString &fichier : fichiers)
        QTest::newRow(fichier.toUtf8().constData()) << fichier;
}

void tst_TypographieContenu::signesApresUneEspaceInsecable()
{
    QFETCH(QString, fichier);
    pugi::xml_document document;
    const QString chemin = dataDir() + u'/' + fichier;
    QVERIFY2(document.load_file(QFile::encodeName(chemin).constData(), pugi::parse_default,
                                pugi::encoding_utf8),
             qPrintable(chemin));
    QStringList toutes;
    for (const QString &texte : textesMontres(document.document_element()))
        toutes += fautes(texte);
    QVERIFY2(toutes.isEmpty(), qPrintable(toutes.join(u"\n"_s)));
}

// The check itself: what it must flag and what it must let through.
void tst_TypographieContenu::leControleVoitLesFautes_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("nombre");
    QTest::newRow("plain space, spaced by the app") << u"Quel numéro ?"_s << 0;
    QTest::newRow("narrow space written") << u"Contact\u202F: ici"_s << 0;
    QTest::newRow("no-break space written") << u"Attention\u00A0!"_s << 0;
    QTest::newRow("two signs, spaced once") << u"Vraiment ?!"_s << 0;
    QTest::newRow("no space") << u"Quel numéro?"_s << 1;
    QTest::newRow("no space before a colon") << u"Contact: ici"_s << 1;
    QTest::newRow("after a line break of the file") << u"Quel\nnuméro\n?"_s << 1;
    QTest::newRow("one fault among right ones") << u"Oui ? Non; peut-être !"_s << 1;
}

void tst_TypographieContenu::leControleVoitLesFautes()
{
    QFETCH(QString, texte);
    QFETCH(int, nombre);
    QCOMPARE(fautes(texte).size(), nombre);
}

QTEST_GUILESS_MAIN(tst_TypographieContenu)
#include "tst_TypographieContenu.moc"
