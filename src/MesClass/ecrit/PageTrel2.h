#pragma once

#include "MesClass/ecrit/PageTrel.h"

/// @brief Learning on one fiche of the question bank: its ten questions, each turning over to
/// its answer on a tap. Opened by the written-test menu in learning mode.
class PageTrel2 final : public PageTrel
{
    Q_OBJECT
public:
    /// `nomFichier` is the fiche's number as the menu tile names it ("1" to "20").
    explicit PageTrel2(const QString &nomFichier = QStringLiteral("20"));

    int numeroFiche = 0;
    bool estCharge() const { return m_charge; }

private:
    void xmlCharger(const QByteArray &data);
    bool m_charge = false;
};
