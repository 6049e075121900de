// Benchmark 1: cold start. Each iteration launches, in turn, the bare-window baseline and the
// app (order swapped every iteration), each as a new process, and times from the launch to the
// "first-frame" line the process prints once its first complete frame is painted (the app: its
// home grid, with the index loaded). The figure is the ratio of the two medians. The files the
// system has cached stay cached: this is a process start, not a boot.
//
// The first row runs both on a real X server (a virtual screen of the benchmark's own, Xvfb):
// what a user sees, with the connection, the window's mapping and the picture sent to the
// server. The second runs them offscreen, where nothing of the window system is paid, so the
// app's own part of the start weighs more in the ratio.

#include "support/EcranX.h"
#include "support/Ecrans.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>
#include <vector>

namespace {
// Milliseconds from launch to the first frame, or a negative value when it never came.
double lancer(const QString &programme, const QSize &ecran, const QProcessEnvironment &env)
{
    QProcess processus;
    processus.setProcessEnvironment(env);
    processus.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer chrono;
    chrono.start();
    processus.start(programme, {QStringLiteral("--size"),
                                QStringLiteral("%1x%2").arg(ecran.width()).arg(ecran.height())});
    QByteArray sortie;
    double ms = -1;
    while (chrono.elapsed() < 20000 && processus.waitForReadyRead(20000)) {
        sortie += processus.readAllStandardOutput();
        if (sortie.contains("first-frame\n")) {
            ms = double(chrono.nsecsElapsed()) / 1e6;
            break;
        }
    }
    if (!processus.waitForFinished(5000)) {
        processus.kill();
        processus.waitForFinished(1000);
    }
    return ms;
}

double mediane(std::vector<double> valeurs)
{
    std::sort(valeurs.begin(), valeurs.end());
    const size_t n = valeurs.size();
    return n == 0 ? 0 : n % 2 ? valeurs[n / 2] : (valeurs[n / 2 - 1] + valeurs[n / 2]) / 2;
}

void demarrage(benchmark::State &state, QSize ecran, bool surEcranX)
{
    QTemporaryDir dossierUtilisateur;
    QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
    std::optional<EcranX> serveur;
    if (surEcranX) {
        serveur.emplace(qMax(1024, ecran.width()), qMax(768, ecran.height()));
        if (serveur->display().isEmpty()) {
            state.SkipWithError(serveur->erreur().toStdString().c_str());
            return;
        }
        base.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        base.insert(QStringLiteral("DISPLAY"), serveur->display());
    } else {
        base.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    // The app's own storage goes to an empty folder, never the user's.
    base.insert(QStringLiteral("XDG_DATA_HOME"), dossierUtilisateur.path());
    base.insert(QStringLiteral("XDG_CONFIG_HOME"), dossierUtilisateur.path());
    QProcessEnvironment envApp = base;
    envApp.insert(QStringLiteral("PERMISD_BENCH_FIRST_FRAME"), QStringLiteral("1"));

    // PERMISD_BENCH_APP names another build of the app, to weigh two builds in one run.
    const QString app = qEnvironmentVariableIsSet("PERMISD_BENCH_APP")
                            ? qEnvironmentVariable("PERMISD_BENCH_APP")
                            : QStringLiteral(PERMISD_APP_PATH);
    const QString nue = QStringLiteral(PERMISD_BASELINE_PATH);
    std::vector<double> tempsApp;
    std::vector<double> tempsNue;
    // One untimed launch of each, so both find the system's files in the cache alike.
    lancer(nue, ecran, base);
    lancer(app, ecran, envApp);
    bool appPremiere = false;
    for (auto _ : state) {
        double a;
        double n;
        if (appPremiere) {
            a = lancer(app, ecran, envApp);
            n = lancer(nue, ecran, base);
        } else {
            n = lancer(nue, ecran, base);
            a = lancer(app, ecran, envApp);
        }
        appPremiere = !appPremiere;
        if (a < 0 || n < 0) {
            state.SkipWithError(a < 0 ? "the app never reported its first frame"
                                      : "the baseline never reported its first frame");
            return;
        }
        tempsApp.push_back(a);
        tempsNue.push_back(n);
        state.SetIterationTime(a / 1e3);
    }
    const double mApp = mediane(tempsApp);
    const double mNue = mediane(tempsNue);
    state.counters["value"] = mApp / mNue;
    // Only the start a user sees has a budget; the offscreen start is printed for the app's
    // own share of it.
    if (surEcranX)
        state.counters["budget"] = 1.10;
    state.counters["worst"] = *std::max_element(tempsApp.begin(), tempsApp.end()) / mNue;
    state.SetLabel(QStringLiteral("x|app %1 ms, bare window %2 ms (medians)")
                       .arg(mApp, 0, 'f', 1)
                       .arg(mNue, 0, 'f', 1)
                       .toStdString());
}

// Launch times on a shared machine wander by milliseconds from one minute to the next; with 15
// launches of each, the ratio of medians moved by 0.2 between runs.
void reglages(benchmark::internal::Benchmark *b)
{
    b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(41);
}

[[maybe_unused]] const auto enregistreX = Ecrans::enregistrer(
    "1 cold start, X screen",
    [](benchmark::State &state, QSize ecran) { demarrage(state, ecran, true); }, reglages);
[[maybe_unused]] const auto enregistre = Ecrans::enregistrer(
    "1 cold start, offscreen",
    [](benchmark::State &state, QSize ecran) { demarrage(state, ecran, false); }, reglages);
} // namespace
