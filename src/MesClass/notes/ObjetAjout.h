#pragma once

#include "platform/Container.h"

#include <QImage>
#include <QString>

class Picture;
namespace kavel {
class AireDeTexte;
}

/// @brief One note of the notes page: a text typed by the user (shown as plain text) or a
/// framed photo, with a bin icon shown in delete mode and a border shown in edit and delete
/// modes. A tap on the bin raises "suprimerElementObjet" with the note's index; any other tap
/// on the note is reported by `selectionne`.
class ObjetAjout final : public Container
{
    Q_OBJECT
public:
    inline static const QString SUPRIMER_ELEMENT = QStringLiteral("suprimerElementObjet");
    inline static const QString TEXTE = QStringLiteral("texte");
    inline static const QString IMAGE = QStringLiteral("image");

    ObjetAjout(const QString &type, int numeroObjet, QGraphicsItem *parent = nullptr);

    void setText(const QString &texte);
    QString getText() const;
    void setImage(const QImage &picture);
    QImage getImage() const;
    /// Bin icon and border on or off.
    void modifier(bool affiche);
    void setBorder(bool affiche);

    bool poubelleVisible() const;
    bool bordureVisible() const { return m_bordure; }
    Container *poubelle() const { return m_poubelle; }
    /// A text note's text, nullptr for a photo.
    kavel::AireDeTexte *texte() const { return m_texte; }
    /// The text a framed photo keeps in its file: the width of the screen it was framed on.
    static QString cleLargeurEcran() { return QStringLiteral("largeurEcran"); }
    /// The note's own size: its text box or its picture as shown, without border.
    qreal largeurObjet() const;
    qreal hauteurObjet() const;

    QString type;
    /// A photo's file name; empty for a text.
    QString contenu;
    int numeroObjet;
    /// A photo's number in its file name.
    int id = 0;

signals:
    /// A tap on the note itself (not on its bin icon).
    void selectionne(ObjetAjout *objet);

private:
    void placerPoubelle();
    void dessinerBordure();

    kavel::AireDeTexte *m_texte = nullptr;
    QString m_textBrut;
    Picture *m_image = nullptr;
    Container *m_poubelle = nullptr;
    qreal m_cotePoubelle = 0;
    bool m_bordure = false;
    qreal m_rapportX = 1;
};
