#include "EcranX.h"

#include <QElapsedTimer>
#include <QStandardPaths>

EcranX::EcranX(int largeur, int hauteur)
{
    const QString programme = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (programme.isEmpty()) {
        m_erreur = QStringLiteral("Xvfb is not installed (Debian package xvfb)");
        return;
    }
    // Xvfb writes the number of the display it took on the descriptor -displayfd names: its
    // standard output, here.
    m_xvfb.setProcessChannelMode(QProcess::SeparateChannels);
    m_xvfb.start(programme,
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(largeur).arg(hauteur),
                  QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    QByteArray sortie;
    QElapsedTimer chrono;
    chrono.start();
    while (!sortie.contains('\n') && chrono.elapsed() < 10000 && m_xvfb.waitForReadyRead(10000))
        sortie += m_xvfb.readAllStandardOutput();
    const QByteArray numero = sortie.trimmed();
    if (numero.isEmpty()) {
        m_erreur = QStringLiteral("Xvfb did not start: ") +
                   QString::fromLocal8Bit(m_xvfb.readAllStandardError()).trimmed();
        return;
    }
    m_display = QStringLiteral(":") + QString::fromLatin1(numero);
}

EcranX::~EcranX()
{
    if (m_xvfb.state() == QProcess::NotRunning)
        return;
    m_xvfb.terminate();
    if (!m_xvfb.waitForFinished(5000)) {
        m_xvfb.kill();
        m_xvfb.waitForFinished(1000);
    }
}
