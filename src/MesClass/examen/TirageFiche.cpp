#include "MesClass/examen/TirageFiche.h"

#include <QRandomGenerator>
#include <QtGlobal>

TirageFiche::TirageFiche(Hasard hasard) : m_hasard(std::move(hasard))
{
    if (!m_hasard)
        m_hasard = [](int borne) { return int(QRandomGenerator::global()->bounded(borne)); };
}

int TirageFiche::tirer(int nombre)
{
    if (nombre < 1)
        return 0;
    const bool eviter = m_precedent >= 1 && m_precedent <= nombre && nombre > 1;
    // Drawn among the cards left once the previous one is set aside, so each of them stays
    // equally likely.
    const int choix = eviter ? nombre - 1 : nombre;
    int numero = qBound(0, m_hasard(choix), choix - 1) + 1;
    if (eviter && numero >= m_precedent)
        ++numero;
    m_precedent = numero;
    return numero;
}
