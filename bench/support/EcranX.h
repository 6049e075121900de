#pragma once

#include <QProcess>
#include <QString>

/// @brief A virtual X screen (Xvfb) of its own for the time it lives, on a display Xvfb picks
/// free itself, so that programs can be launched onto a real X server as a user's desktop would
/// show them. Empty (no display) where Xvfb is not installed or did not start.
class EcranX final
{
public:
    /// Starts Xvfb with one screen of at least `largeur` x `hauteur` pixels.
    EcranX(int largeur, int hauteur);
    ~EcranX();
    EcranX(const EcranX &) = delete;
    EcranX &operator=(const EcranX &) = delete;

    /// ":N", or empty when there is no screen.
    QString display() const { return m_display; }
    /// Why there is no screen, when there is none.
    QString erreur() const { return m_erreur; }

private:
    QProcess m_xvfb;
    QString m_display;
    QString m_erreur;
};
