#include "MesClass/notes/ChargeurPhotosNotes.h"

#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "platform/DebugTrace.h"

ChargeurPhotosNotes::ChargeurPhotosNotes(LoadSaveFichierUTF *fichier, QObject *parent)
    : QObject(parent), m_fichier(fichier)
{
    connect(m_fichier, &LoadSaveFichierUTF::imageNonChargee, this,
            &ChargeurPhotosNotes::imageNonChargee);
}

void ChargeurPhotosNotes::ajouter(const QString &nom, int position)
{
    m_noms.append(nom);
    m_positions.append(position);
}

void ChargeurPhotosNotes::chargerSuivante()
{
    while (m_rang < m_noms.size()) {
        if (m_positions.at(m_rang) < 0) {
            // Its note was deleted while the photos before it loaded.
            ++m_rang;
            continue;
        }
        m_attente = true;
        m_fichier->loadImage(m_noms.at(m_rang));
        return;
    }
    m_attente = false;
    emit toutesChargees();
}

void ChargeurPhotosNotes::imageChargee()
{
    if (!m_attente)
        return;
    m_attente = false;
    emit photoLue(m_positions.at(m_rang), m_fichier->getImage());
    ++m_rang;
    chargerSuivante();
}

void ChargeurPhotosNotes::imageNonChargee(const QString &nom)
{
    if (!m_attente)
        return;
    // That note shows a stand-in, so it can still be seen and deleted; the photos after it
    // still load.
    DebugTrace::write(QStringLiteral("photo illisible: ") + nom);
    m_attente = false;
    emit photoIllisible(m_positions.at(m_rang));
    ++m_rang;
    chargerSuivante();
}

void ChargeurPhotosNotes::noteSupprimee(int index)
{
    for (int &position : m_positions) {
        if (position == index)
            position = -1;
        else if (position > index)
            --position;
    }
}
