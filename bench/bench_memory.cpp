// Benchmark 6: memory. Each figure is measured in a process of its own (the program starts
// itself again for it), so the two screens and the two figures never share a peak:
//   - peak memory: the peak resident size (VmHWM) after starting the app and browsing every
//     page of the guide and back, as the guide walk does (every tile, link and page button);
//   - growth: the heap in use (malloc's count of allocated bytes) after 200 open/close cycles
//     of the longest content page, less the same count before them, once 200 cycles have filled
//     every cache (the pixmap cache of a 1080p screen takes about that many). That is measured
//     over two windows of 200 cycles in a row and the smaller growth kept: a leak grows the
//     heap in both, a cache that settles late in one only. The figure is that growth in
//     allocations per cycle, counted at malloc's smallest block (32 bytes): a page that leaks
//     anything at all leaks at least one block per cycle, so the figure must be 0. The notes
//     give both windows' bytes, the resident size's change and the items on the stage.

#include "support/BenchApp.h"
#include "support/Ecrans.h"
#include "support/ParcoursGuide.h"

#include "MesClass/guide/PagePhase.h"
#include "platform/Stage.h"

#include <QCoreApplication>
#include <QFile>
#include <QGraphicsScene>
#include <QProcess>

#include <malloc.h>

namespace {
const char *const variableEnfant = "PERMISD_BENCH_MEMORY_CHILD";

// A line of /proc/self/status, in kB.
long statut(const char *champ)
{
    QFile fichier(QStringLiteral("/proc/self/status"));
    if (!fichier.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray debut = QByteArray(champ) + ':';
    for (const QByteArray &ligne : fichier.readAll().split('\n'))
        if (ligne.startsWith(debut))
            return ligne.mid(debut.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

long tasUtilise()
{
    malloc_trim(0);
    return long(mallinfo2().uordblks);
}

// In the child: measures, prints "mesure <value> <notes>".
void mesurer(bool croissance, QSize ecran)
{
    BenchApp app(ecran);
    app.start();
    if (!croissance) {
        ParcoursGuide parcours(app);
        const bool complet = parcours.parcourir();
        std::printf("mesure %.1f %d pages opened%s, resident now %.1f MB\n",
                    double(statut("VmHWM")) / 1024.0, parcours.ouvertures(),
                    complet ? "" : " (walk cut short)", double(statut("VmRSS")) / 1024.0);
        return;
    }
    // The longest page of the guide at the design screen.
    const QString nom = QStringLiteral("oral6");
    auto cycle = [&] {
        app.ouvrir(new PagePhase(nom));
        app.attendreChargements();
        app.peindre();
        app.retour();
        app.peindre();
    };
    for (int i = 0; i < 200; ++i)
        cycle();
    // Two windows of 200 cycles in a row: a leak grows the heap in both, while a table or cache
    // that grows once (Qt's pixmap and font caches settle at their own pace) shows in one only.
    auto fenetre = [&] {
        const long avant = tasUtilise();
        for (int i = 0; i < 200; ++i)
            cycle();
        return tasUtilise() - avant;
    };
    const long residentAvant = statut("VmRSS");
    const qsizetype itemsAvant = app.stage().scene()->items().size();
    const long premiere = fenetre();
    const long seconde = fenetre();
    const long residentApres = statut("VmRSS");
    const qsizetype itemsApres = app.stage().scene()->items().size();
    const long octets = qMin(premiere, seconde);
    std::printf("mesure %ld %+ld then %+ld B heap over two windows of 200 cycles of %s.xml; "
                "resident %+ld kB; stage items %lld -> %lld\n",
                qMax(0L, octets) / 200 / 32, premiere, seconde, qPrintable(nom),
                residentApres - residentAvant, qlonglong(itemsAvant), qlonglong(itemsApres));
}

void memoire(benchmark::State &state, QSize ecran, bool croissance, const std::string &nom)
{
    if (qEnvironmentVariableIsSet(variableEnfant)) {
        for (auto _ : state)
            mesurer(croissance, ecran);
        return;
    }
    QProcess enfant;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(variableEnfant), QStringLiteral("1"));
    enfant.setProcessEnvironment(env);
    // Every character of the name matched literally, as a one-character class.
    QString litteral;
    for (const QChar c : QString::fromStdString(nom))
        litteral += c.isLetterOrNumber() ? QString(c) : QStringLiteral("[%1]").arg(c);
    const QString filtre = QStringLiteral("^%1(/.*)?$").arg(litteral);
    enfant.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--benchmark_filter=") + filtre});
    enfant.waitForFinished(600000);
    QString ligne;
    for (const QString &sortie : QString::fromUtf8(enfant.readAllStandardOutput()).split(u'\n'))
        if (sortie.startsWith(QStringLiteral("mesure ")))
            ligne = sortie.mid(7);
    for (auto _ : state) {
    }
    if (ligne.isEmpty()) {
        state.SkipWithError("the measuring process gave no figure");
        return;
    }
    const qsizetype espace = ligne.indexOf(u' ');
    state.counters["value"] = ligne.left(espace).toDouble();
    // A phone shares its memory with everything else the candidate runs.
    state.counters["budget"] = croissance ? 0.0 : ecran.width() <= 320 ? 35.0 : 50.0;
    state.SetLabel(
        ((croissance ? QStringLiteral("blk|") : QStringLiteral("MB|")) + ligne.mid(espace + 1))
            .toStdString());
}

void enregistrer(const std::string &nom, bool croissance)
{
    for (const QSize ecran : Ecrans::tous) {
        const std::string complet =
            nom + "/" + std::to_string(ecran.width()) + "x" + std::to_string(ecran.height());
        benchmark::RegisterBenchmark(complet.c_str(), [ecran, croissance,
                                                       complet](benchmark::State &state) {
            memoire(state, ecran, croissance, complet);
        })->Iterations(1);
    }
}

[[maybe_unused]] const bool enregistre = [] {
    enregistrer("6 peak memory (guide)", false);
    enregistrer("6 growth 200 cycles", true);
    return true;
}();
} // namespace
