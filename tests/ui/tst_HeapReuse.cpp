#include "platform/HeapReuse.h"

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
