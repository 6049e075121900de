#include "MesClass/examen/ExamenBlanc.h"

ExamenBlanc::ExamenBlanc(quint32 graine)
{
    std::mt19937 tirage(graine);
    m_fiche = std::uniform_int_distribution<int>(1, nombreFiches)(tirage);
    m_theme = std::uniform_int_distribution<int>(1, nombreThemes)(tirage);
    m_oral = std::uniform_int_distribution<int>(1, nombreOraux)(tirage);
}

int ExamenBlanc::pointsEcrit(int bonnesReponses)
{
    if (bonnesReponses >= 9)
        return 3;
    if (bonnesReponses >= 7)
        return 2;
    if (bonnesReponses == 6)
        return 1;
    if (bonnesReponses == 5)
        return 0;
    return eliminatoire;
}

QString ExamenBlanc::texteNote(int points)
{
    return points == eliminatoire ? QStringLiteral("E") : QString::number(points);
}

void ExamenBlanc::ecritTermine(int bonnesReponses)
{
    if (m_etape != Etape::Ecrit)
        return;
    m_score = bonnesReponses;
    m_etape = pointsEcrit(bonnesReponses) == eliminatoire ? Etape::Arrete : Etape::Theme;
}

void ExamenBlanc::ecritCorrige(int bonnesReponses)
{
    if (m_etape != Etape::Theme && m_etape != Etape::Arrete)
        return;
    m_score = bonnesReponses;
    m_etape = pointsEcrit(bonnesReponses) == eliminatoire ? Etape::Arrete : Etape::Theme;
}

void ExamenBlanc::themeTermine()
{
    if (m_etape == Etape::Theme)
        m_etape = Etape::Oral;
}

void ExamenBlanc::oralTermine()
{
    if (m_etape == Etape::Oral)
        m_etape = Etape::Bilan;
}
