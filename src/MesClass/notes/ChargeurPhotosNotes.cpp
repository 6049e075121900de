#include "MesClass/notes/ChargeurPhotosNotes.h"

#include "kavel/fichier/LoadSaveFichierUTF.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/DebugTrace.h"

#include <QPainter>

ChargeurPhotosNotes::ChargeurPhotosNotes(LoadSaveFichierUTF *fichier, int largeur, QObject *parent)
    : QObject(parent), m_fichier(fichier), m_largeur(largeur)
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
    emit photoLue(m_positions.at(m_rang), imageManquante());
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

QImage ChargeurPhotosNotes::imageManquante() const
{
    const int largeur = qMax(40, int(m_largeur * 0.8));
    QImage image(largeur, largeur / 2, QImage::Format_RGB32);
    image.fill(QColor(0xDD, 0xDD, 0xDD));
    QPainter peintre(&image);
    peintre.setPen(QColor(0x44, 0x44, 0x44));
    QFont police = peintre.font();
    police.setPixelSize(qMax(8, MonSingleton::getInstance()->taillePolice * 4 / 5));
    peintre.setFont(police);
    peintre.drawRect(image.rect().adjusted(0, 0, -1, -1));
    peintre.drawText(image.rect(), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("Photo introuvable"));
    return image;
}
