#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class LoadSaveFichierUTF;

/// @brief Loads the stored photos of the notes one after another, each for the note at its
/// position in the list; a photo that cannot be read is told apart so the list shows a
/// stand-in, and the photos after it still load.
class ChargeurPhotosNotes final : public QObject
{
    Q_OBJECT
public:
    /// `largeur`: the page's width, that the stand-in of a photo fits.
    ChargeurPhotosNotes(LoadSaveFichierUTF *fichier, int largeur, QObject *parent);

    /// The photo `nom` of the note at `position`.
    void ajouter(const QString &nom, int position);
    bool estVide() const { return m_noms.isEmpty(); }
    /// Loads the next photo still to load, or tells that all are there.
    void chargerSuivante();
    /// The file named the picture it loaded last (LoadSaveFichierUTF::IMAGE_CHARGER).
    void imageChargee();
    /// The note at `index` left the list: the photos still to load keep pointing at their own.
    void noteSupprimee(int index);
    /// The page is leaving: no photo is waited for any more.
    void arreter() { m_attente = false; }
    /// How many photos went through (loaded or not).
    int rang() const { return m_rang; }

signals:
    /// The note at `position` shows `image` (a stand-in when its photo cannot be read).
    void photoLue(int position, const QImage &image);
    void toutesChargees();

private:
    void imageNonChargee(const QString &nom);
    /// The stand-in shown for a photo whose file is missing or unreadable.
    QImage imageManquante() const;

    LoadSaveFichierUTF *m_fichier = nullptr;
    int m_largeur = 0;
    QStringList m_noms;
    QList<int> m_positions;
    int m_rang = 0;
    bool m_attente = false;
};
