#pragma once

#include "MesClass/ecrit/PageTrel.h"

/// @brief Every question of one file, each turning over to its answer on a tap: a fiche's own
/// question file in learning mode, or the review of the wrong answers ("Mes erreurs") kept in
/// the storage folder.
class PageTrel1 final : public PageTrel
{
    Q_OBJECT
public:
    /// With `mesErreurs` false, `nomFichier` is a shipped file's base name (loaded as
    /// nomFichier + ".xml"); with it true, the name of the mistakes file in storage.
    explicit PageTrel1(const QString &nomFichier = QStringLiteral("fiche1"),
                       bool mesErreurs = false);

    bool estCharge() const { return m_charge; }

private:
    void xmlCharger(const QByteArray &data);
    void traiterErreurs(const QString &texte);
    bool m_charge = false;
};
