#include "platform/HeapReuse.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cstdlib>
#include <cstring>

#include <malloc.h>
#include <sys/resource.h>

namespace {
void *volatile g_garde = nullptr;

long fautesMineures()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Pages the system had to map for a block of `octets` written through, as a page's picture is.
long fautesPourEcrire(std::size_t octets)
{
    const long avant = fautesMineures();
    void *bloc = std::malloc(octets);
    std::memset(bloc, 0x5A, octets);
    g_garde = bloc;
    const long apres = fautesMineures();
    std::free(g_garde);
    g_garde = nullptr;
    return apres - avant;
}
// The flags the system lists for the mapping that holds `adresse` (/proc/self/smaps).
QByteArrayList drapeauxDuMappage(const void *adresse)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const auto ici = quintptr(adresse);
    bool dedans = false;
    // A file of /proc has no size: read to the end, not up to atEnd().
    for (const QByteArray &brute : smaps.readAll().split('\n')) {
        const QByteArray ligne = brute.trimmed();
        const qsizetype tiret = ligne.indexOf('-');
        const qsizetype espace = ligne.indexOf(' ');
        if (tiret > 0 && espace > tiret) {
            bool ok1 = false;
            bool ok2 = false;
            const quintptr debut = ligne.left(tiret).toULongLong(&ok1, 16);
            const quintptr fin = ligne.mid(tiret + 1, espace - tiret - 1).toULongLong(&ok2, 16);
            if (ok1 && ok2) {
                dedans = ici >= debut && ici < fin;
                continue;
            }
        }
        if (dedans && ligne.startsWith("VmFlags:"))
            return ligne.mid(8).simplified().split(' ');
    }
    return {};
}
} // namespace

class tst_HeapReuse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!HeapReuse::apply())
            QSKIP("this C library (or a sanitizer's allocator) offers no heap settings");
    }

    // A page's pictures, freed on closing, are written again by the next page without the
    // system mapping their pages afresh.
    void freedPicturesAreReusedInPlace()
    {
        const std::size_t image = 4u << 20;
        fautesPourEcrire(image);
        const long pages = long(image / 4096);
        QVERIFY2(fautesPourEcrire(image) < pages / 10,
                 "the second 4 MB picture should land on pages already mapped");
    }

    // The heap the first frame writes its pictures into is offered large pages (2 MB), where
    // the system has them, instead of being mapped 4 kB at a time.
    void firstPicturesGetLargePages()
    {
        if (!QFileInfo::exists(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled")))
            QSKIP("this system has no transparent huge pages");
        void *image = std::malloc(4u << 20);
        g_garde = image;
        const QByteArrayList drapeaux = drapeauxDuMappage(static_cast<char *>(image) + (2u << 20));
        std::free(g_garde);
        g_garde = nullptr;
        QVERIFY2(drapeaux.contains("hg"), drapeaux.join(' ').constData());
    }

    // Only a bounded amount is kept: a block above the own-mapping size goes back whole.
    void largeBlocksStillGoBack()
    {
        const std::size_t grand = HeapReuse::ownMappingBytes * 2;
        const std::size_t avant = mallinfo2().hblkhd;
        void *bloc = std::malloc(grand);
        g_garde = bloc;
        QVERIFY(mallinfo2().hblkhd >= avant + grand);
        std::free(g_garde);
        g_garde = nullptr;
        QCOMPARE(mallinfo2().hblkhd, avant);
        QVERIFY(mallinfo2().fordblks < HeapReuse::keptFreeBytes + (1u << 20));
    }
};

QTEST_GUILESS_MAIN(tst_HeapReuse)
#include "tst_HeapReuse.moc"
