#include "kavel/images/ImageGesture.h"

#include "kavel/texte/CouleursTexte.h"
#include "kavel/barrehaut/BarreHautCouleur2.h"
#include "kavel/bouton/BoutonCouleur.h"
#include "kavel/singleton/MonSingleton.h"
#include "platform/Picture.h"
#include "platform/Stage.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <utility>

ImageGesture::ImageGesture(QGraphicsItem *parent) : Container(parent)
{
    MonSingleton *s = MonSingleton::getInstance();
    largeurEcran = s->largeurEcran;
    hauteurEcran = s->hauteurEcran;
    rapportX = s->rapportX;
    ecarte = int(10 * rapportX);
    const int W = largeurEcran;
    const int H = hauteurEcran;

    graphics().fillRect(QRectF(-5, -5, W + 10, H + 10), 0xCCCCCC);

    // The picture's container lies under everything else, so a moved picture passes beneath
    // the bars and the buttons.
    image = new Container;
    addChild(image);
    imageB = new Picture;
    image->addChild(imageB);
    connect(image, &Container::pressed, this, &ImageGesture::pressImage);

    m_barre = new BarreHautCouleur2(QStringLiteral("Image"), 0xFFFFFF, 0x000000, false);
    addChild(m_barre);
    m_barre->setPos(0, 0);
    posiYImage = int(m_barre->hauteur());
    const int T = posiYImage;

    auto bouton = [this](const QString &texte, int largeur, quint32 couleurTexte, int taille,
                         bool bordure, void (ImageGesture::*action)()) {
        auto *b = new BoutonCouleur(texte, largeur, 0xFFFFFF, couleurTexte, taille, bordure);
        addChild(b);
        connect(b, &Container::clicked, this,
                [this, action](const PointerEvent &) { (this->*action)(); });
        return b;
    };
    m_valider = bouton(QStringLiteral("Valider"), int(0.3 * W), CouleursTexte::boutonEditeur,
                       s->taillePolice, false, &ImageGesture::gererBtValider);
    m_valider->setPos(W - m_valider->corps().width(), T / 2.0 - m_valider->corps().height() / 2);
    m_annuler = bouton(QStringLiteral("Annuler"), int(0.3 * W), CouleursTexte::boutonEditeur,
                       s->taillePolice, false, &ImageGesture::annuler);
    m_annuler->setPos(0, T / 2.0 - m_annuler->corps().height() / 2);

    const int largeurOutil = W / 3;
    const int tailleOutil = int(1.2 * s->taillePolice);
    m_zoomPlus = bouton(QStringLiteral("Zoom+"), largeurOutil, 0x000000, tailleOutil, true,
                        &ImageGesture::zoomPlus);
    m_zoomMoins = bouton(QStringLiteral("Zoom-"), largeurOutil, 0x000000, tailleOutil, true,
                         &ImageGesture::zoomMoins);
    m_rota = bouton(QStringLiteral("Rota"), largeurOutil, 0x000000, tailleOutil, true,
                    &ImageGesture::rota);
    const qreal yOutils = H - m_zoomPlus->corps().height();
    m_zoomPlus->setPos(0, yOutils);
    m_zoomMoins->setPos(largeurOutil, yOutils);
    m_rota->setPos(2 * largeurOutil, yOutils);

    boiteImage = new Container;
    boiteImage->setMouseEnabled(false);
    addChild(boiteImage);
    carre1 = creerCarre();
    carre2 = creerCarre();

    if (Stage *stage = Stage::instance()) {
        m_stage.push_back(connect(stage, &Stage::stageMoved, this, &ImageGesture::onMove));
        m_stage.push_back(connect(stage, &Stage::stageReleased, this, &ImageGesture::onRelease));
        m_stage.push_back(
            connect(stage, &Stage::twoFingerGesture, this, &ImageGesture::onTwoFingers));
        m_stage.push_back(
            connect(stage, &Stage::twoFingerGestureEnded, this, &ImageGesture::onTwoFingersEnd));
    }
}

ImageGesture::~ImageGesture()
{
    for (const QMetaObject::Connection &connexion : m_stage)
        disconnect(connexion);
}

Container *ImageGesture::creerCarre()
{
    auto *carre = new Container;
    const qreal e = ecarte;
    carre->graphics().outlinedRect(QRectF(-e, -e, 2 * e, 2 * e), 0xFFFFFF, 0x000000, 2 * rapportX);
    addChild(carre);
    connect(carre, &Container::pressed, this,
            [this, carre](const PointerEvent &event) { pressCarre(carre, event); });
    return carre;
}

QRectF ImageGesture::contourImage() const
{
    const bool couche = angleRota == 90 || angleRota == 270;
    const qreal w = (couche ? m_photo.height() : m_photo.width()) * zoomer;
    const qreal h = (couche ? m_photo.width() : m_photo.height()) * zoomer;
    return QRectF(image->x(), image->y(), w, h);
}

QRectF ImageGesture::cadre() const
{
    return QRectF(carre1->pos(), carre2->pos());
}

void ImageGesture::chargerImage(const QImage &picture)
{
    m_glisse = Glisse::Rien;
    m_photo = picture;
    imageB->setImage(picture);
    image->setPos(ecarte, ecarte + posiYImage);
    const qreal w = picture.width();
    const qreal h = picture.height();
    if (w > 0 && h > 0)
        zoom = std::min((largeurEcran - 2.0 * ecarte) / w,
                        (hauteurEcran - 2.0 * ecarte - 2.0 * posiYImage) / h);
    else
        zoom = 1;
    zoomer = zoom;
    angleRota = 0;
    appliquerEchelleEtAngle();
    carre1->setMouseEnabled(true);
    carre2->setMouseEnabled(true);
    image->setMouseEnabled(true);
    positionnerCarre();
}

void ImageGesture::appliquerEchelleEtAngle()
{
    imageB->setTransform(QTransform().rotate(angleRota).scale(zoomer, zoomer));
    // The turned outline starts at the container's origin.
    const QRectF contour = contourImage();
    const qreal w = contour.width();
    const qreal h = contour.height();
    switch (angleRota) {
    case 90:
        imageB->setPos(w, 0);
        break;
    case 180:
        imageB->setPos(w, h);
        break;
    case 270:
        imageB->setPos(0, h);
        break;
    default:
        imageB->setPos(0, 0);
        break;
    }
}

void ImageGesture::rota()
{
    angleRota += 90;
    if (angleRota == 360)
        angleRota = 0;
    appliquerEchelleEtAngle();
    positionnerCarre();
}

void ImageGesture::tournerDe(int quarts)
{
    angleRota = ((angleRota + 90 * quarts) % 360 + 360) % 360;
    appliquerEchelleEtAngle();
    positionnerCarre();
}

void ImageGesture::onTwoFingers(const QPointF &, qreal scale, qreal angle)
{
    if (!isVisible() || m_glisse == Glisse::Carre)
        return;
    if (!m_pince) {
        // The finger that was moving the picture now holds it with the other one.
        m_pince = true;
        m_glisse = Glisse::Rien;
        carre1->setMouseEnabled(false);
        carre2->setMouseEnabled(false);
        m_zoomPince = zoomer;
        m_quartsPince = 0;
    }
    // Within the bounds the zoom buttons keep.
    const qreal voulu = m_zoomPince * scale;
    if (voulu < ZoomMax && voulu > ZoomMin && !qFuzzyCompare(voulu, zoomer)) {
        zoomer = voulu;
        appliquerEchelleEtAngle();
    }
    // The picture turns by quarter turns, as with its button: past half of one.
    const int quarts = qRound(angle / 90);
    if (quarts != m_quartsPince) {
        tournerDe(quarts - m_quartsPince);
        m_quartsPince = quarts;
    }
}

void ImageGesture::onTwoFingersEnd()
{
    if (!m_pince)
        return;
    m_pince = false;
    upMouse();
}

void ImageGesture::zoomPlus()
{
    if (zoomer * 1.1 < ZoomMax) {
        zoomer *= 1.1;
        appliquerEchelleEtAngle();
    }
    positionnerCarre();
}

void ImageGesture::zoomMoins()
{
    if (zoomer * 0.9 > ZoomMin) {
        zoomer *= 0.9;
        appliquerEchelleEtAngle();
    }
    positionnerCarre();
}

void ImageGesture::normaliserCarres()
{
    QPointF p1 = carre1->pos();
    QPointF p2 = carre2->pos();
    if (p1.x() > p2.x()) {
        const int x1 = int(p2.x());
        p2.setX(int(p1.x()));
        p1.setX(x1);
    }
    if (p1.y() > p2.y()) {
        const int y1 = int(p2.y());
        p2.setY(int(p1.y()));
        p1.setY(y1);
    }
    carre1->setPos(p1);
    carre2->setPos(p2);
}

void ImageGesture::positionnerCarre()
{
    normaliserCarres();
    const QRectF c = contourImage();
    const qreal e = ecarte;
    const qreal T = posiYImage;
    carre1->setPos(std::max(c.left(), e), std::max(c.top(), e + T));
    carre2->setPos(std::min(c.right(), largeurEcran - e),
                   std::min(c.bottom(), hauteurEcran - e - T));
    dessinBoiteImage();
}

void ImageGesture::dessinBoiteImage()
{
    DrawingLayer &dessin = boiteImage->graphics();
    dessin.clear();
    const QRectF rect(0, 0, carre2->x() - carre1->x(), carre2->y() - carre1->y());
    dessin.strokeRect(rect, 0xFFFFFF, 4 * rapportX);
    dessin.strokeRect(rect, 0x000000, 2 * rapportX);
    boiteImage->setPos(carre1->pos());
}

QPointF ImageGesture::versLocal(const QPointF &scenePos) const
{
    return mapFromScene(scenePos);
}

void ImageGesture::pressImage(const PointerEvent &event)
{
    if (!isVisible() || m_glisse != Glisse::Rien)
        return;
    m_glisse = Glisse::Image;
    carre1->setMouseEnabled(false);
    carre2->setMouseEnabled(false);
    m_prise = image->pos() - versLocal(event.scenePos);
}

void ImageGesture::pressCarre(Container *carre, const PointerEvent &event)
{
    if (!isVisible() || m_glisse != Glisse::Rien)
        return;
    m_glisse = Glisse::Carre;
    m_carreGlisse = carre;
    addChild(carre);
    image->setMouseEnabled(false);
    m_prise = carre->pos() - versLocal(event.scenePos);
}

void ImageGesture::onMove(const QPointF &scenePos)
{
    switch (m_glisse) {
    case Glisse::Image:
        image->setPos(versLocal(scenePos) + m_prise);
        break;
    case Glisse::Carre:
        m_carreGlisse->setPos(versLocal(scenePos) + m_prise);
        dessinBoiteImage();
        break;
    case Glisse::Rien:
        break;
    }
}

void ImageGesture::onRelease(const QPointF &scenePos)
{
    if (m_glisse == Glisse::Rien)
        return;
    onMove(scenePos);
    const Glisse glisse = std::exchange(m_glisse, Glisse::Rien);
    if (glisse == Glisse::Image)
        upMouse();
    else
        carreUp();
}

void ImageGesture::upMouse()
{
    carre1->setMouseEnabled(true);
    carre2->setMouseEnabled(true);

    // At least m pixels of the picture stay on screen.
    const qreal m = int(40 * rapportX);
    const qreal W = largeurEcran;
    const qreal H = hauteurEcran;
    const qreal T = posiYImage;
    const qreal e = ecarte;
    QRectF c = contourImage();
    qreal x = c.left();
    qreal y = c.top();
    if (c.right() < m)
        x = m - c.width();
    else if (c.left() > W - m)
        x = W - m;
    if (c.bottom() < T + m)
        y = T + m - c.height();
    else if (c.top() > H - T - m)
        y = H - T - m;
    image->setPos(x, y);
    c = contourImage();

    // The frame follows the picture, inside the margins.
    QPointF p1 = carre1->pos();
    QPointF p2 = carre2->pos();
    if (p1.x() < c.left())
        p1.setX(std::max(c.left(), e));
    if (p1.y() < c.top())
        p1.setY(std::max(c.top(), e + T));
    if (p2.x() > c.right())
        p2.setX(std::min(c.right(), W - e));
    if (p2.y() > c.bottom())
        p2.setY(std::min(c.bottom(), H - e - T));
    carre1->setPos(p1);
    carre2->setPos(p2);
    dessinBoiteImage();
}

void ImageGesture::carreUp()
{
    m_carreGlisse = nullptr;
    dessinBoiteImage();
    image->setMouseEnabled(true);
    normaliserCarres();

    const QRectF c = contourImage();
    QPointF p1 = carre1->pos();
    QPointF p2 = carre2->pos();
    p1.setX(std::max(p1.x(), c.left()));
    p1.setY(std::max(p1.y(), c.top()));
    p2.setX(std::min(p2.x(), c.right()));
    p2.setY(std::min(p2.y(), c.bottom()));
    carre1->setPos(p1);
    carre2->setPos(p2);

    const qreal e = ecarte;
    const qreal T = posiYImage;
    if (p1.x() < e || p1.y() < e + T || p2.x() > largeurEcran - e || p2.y() > hauteurEcran - e - T)
        positionnerCarre();
    dessinBoiteImage();
}

void ImageGesture::gererBtValider()
{
    // The drawn frame reaches half its outer line beyond the handles on each side.
    const qreal ligne = 4 * rapportX;
    const int largeur = std::max(1, int(carre2->x() - carre1->x() + ligne));
    const int hauteur = std::max(1, int(carre2->y() - carre1->y() + ligne));
    const int dx = int(carre1->x() - image->x());
    const int dy = int(carre1->y() - image->y());

    QImage resultat(largeur, hauteur, QImage::Format_RGB32);
    resultat.fill(Qt::white);
    if (!m_photo.isNull()) {
        QPainter peintre(&resultat);
        peintre.setRenderHint(QPainter::SmoothPixmapTransform);
        peintre.setRenderHint(QPainter::Antialiasing);
        peintre.translate(-dx, -dy);
        peintre.setTransform(imageB->itemTransform(image), true);
        peintre.drawImage(QPointF(0, 0), m_photo);
    }
    bitCouper = resultat;

    m_photo = QImage();
    imageB->setImage(QImage());
    MonSingleton::getInstance()->dispatcherEvenement.dispatch(IMAGE_TRAITER, QString());
}

void ImageGesture::annuler()
{
    m_glisse = Glisse::Rien;
    m_photo = QImage();
    imageB->setImage(QImage());
    MonSingleton::getInstance()->dispatcherEvenement.dispatch(ANNULER_IMAGE_TRAITER, QString());
}
