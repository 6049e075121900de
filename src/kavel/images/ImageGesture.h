#pragma once

#include "platform/Container.h"

#include <QImage>
#include <QMetaObject>
#include <QPointF>
#include <QString>

#include <vector>

class BarreHautCouleur2;
class BoutonCouleur;
class Picture;

/// @brief The image framing editor of the notes page: a full-screen overlay that shows a photo
/// scaled to fit under its title bar "Image", lets the user move it with a finger, zoom it and
/// turn it by quarter turns with buttons or two fingers, and set a crop frame by dragging its two
/// corner handles. "Valider" cuts out what the frame covers at its size on screen and raises
/// "imageDeGestureTraiter"; "Annuler" drops the photo and raises
/// "AnnulerImageDeGestureTraiter". The notes page owns one per visit and shows or hides it.
class ImageGesture final : public Container
{
    Q_OBJECT
public:
    inline static const QString IMAGE_TRAITER = QStringLiteral("imageDeGestureTraiter");
    inline static const QString ANNULER_IMAGE_TRAITER =
        QStringLiteral("AnnulerImageDeGestureTraiter");

    /// The zoom buttons never take the picture's own scale to these limits or beyond.
    static constexpr qreal ZoomMax = 3;
    static constexpr qreal ZoomMin = 0.1;

    explicit ImageGesture(QGraphicsItem *parent = nullptr);
    ~ImageGesture() override;

    /// Takes a new picture to frame: fitted, unrotated, with the frame around all of it.
    void chargerImage(const QImage &picture);
    /// The framed result of the last "Valider" (screen pixels on a white ground).
    QImage getImage() const { return bitCouper; }

    // The buttons' actions.
    void rota();
    void zoomPlus();
    void zoomMoins();
    void gererBtValider();
    void annuler();

    /// Normalises the handles, then sets the frame on the visible part of the picture inside
    /// the margins, and redraws it.
    void positionnerCarre();
    void dessinBoiteImage();

    /// The picture's outline (turned and scaled) in the editor's coordinates.
    QRectF contourImage() const;
    /// The crop frame: handle 1 at its top-left, handle 2 at its bottom-right.
    QRectF cadre() const;

    int largeurEcran = 320;
    int hauteurEcran = 480;
    qreal rapportX = 1;
    /// Height of the editor's title bar (T).
    int posiYImage = 0;
    /// Margin around the picture (e).
    int ecarte = 0;
    qreal zoom = 1;
    qreal zoomer = 1;
    int angleRota = 0;

    Container *image = nullptr;
    Picture *imageB = nullptr;
    Container *carre1 = nullptr;
    Container *carre2 = nullptr;
    Container *boiteImage = nullptr;
    QImage bitCouper;

    BarreHautCouleur2 *barre() const { return m_barre; }
    BoutonCouleur *boutonValider() const { return m_valider; }
    BoutonCouleur *boutonAnnuler() const { return m_annuler; }
    BoutonCouleur *boutonZoomPlus() const { return m_zoomPlus; }
    BoutonCouleur *boutonZoomMoins() const { return m_zoomMoins; }
    BoutonCouleur *boutonRota() const { return m_rota; }

private:
    Container *creerCarre();
    void appliquerEchelleEtAngle();
    void normaliserCarres();

    void pressImage(const PointerEvent &event);
    void pressCarre(Container *carre, const PointerEvent &event);
    void onMove(const QPointF &scenePos);
    void onRelease(const QPointF &scenePos);
    /// The picture was let go: pulled back on screen, the frame follows it.
    void upMouse();
    /// A handle was let go: the frame is held on the picture, or reset past a margin.
    void carreUp();

    QPointF versLocal(const QPointF &scenePos) const;

    /// Two fingers pinch to zoom and turn the picture (by quarter turns).
    void onTwoFingers(const QPointF &centre, qreal scale, qreal angle);
    void onTwoFingersEnd();
    void tournerDe(int quarts);

    BarreHautCouleur2 *m_barre = nullptr;
    BoutonCouleur *m_valider = nullptr;
    BoutonCouleur *m_annuler = nullptr;
    BoutonCouleur *m_zoomPlus = nullptr;
    BoutonCouleur *m_zoomMoins = nullptr;
    BoutonCouleur *m_rota = nullptr;

    QImage m_photo;
    /// What the finger drags: nothing, the picture or one handle.
    enum class Glisse
    {
        Rien,
        Image,
        Carre
    };
    Glisse m_glisse = Glisse::Rien;
    Container *m_carreGlisse = nullptr;
    /// Offset from the finger to the dragged item's position.
    QPointF m_prise;
    bool m_pince = false;
    qreal m_zoomPince = 1;
    int m_quartsPince = 0;
    std::vector<QMetaObject::Connection> m_stage;
};
