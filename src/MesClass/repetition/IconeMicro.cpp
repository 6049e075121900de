#include "MesClass/repetition/IconeMicro.h"

#include <QPainter>
#include <QPainterPath>

namespace IconeMicro {
QImage image(int cote)
{
    const int c = qMax(8, cote);
    QImage image(c, c, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x00, 0x4F, 0x86));
    p.drawEllipse(QRectF(0, 0, c, c));

    const qreal u = c / 16.0;
    p.setBrush(Qt::white);
    // The capsule.
    p.drawRoundedRect(QRectF(6 * u, 2.5 * u, 4 * u, 7 * u), 2 * u, 2 * u);
    // Its holder, the stem and the foot.
    QPen trait(Qt::white, 1.2 * u, Qt::SolidLine, Qt::RoundCap);
    p.setPen(trait);
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(4.3 * u, 7 * u);
    arc.cubicTo(4.3 * u, 12.2 * u, 11.7 * u, 12.2 * u, 11.7 * u, 7 * u);
    p.drawPath(arc);
    p.drawLine(QPointF(8 * u, 11 * u), QPointF(8 * u, 13.2 * u));
    p.drawLine(QPointF(5.8 * u, 13.4 * u), QPointF(10.2 * u, 13.4 * u));
    return image;
}
} // namespace IconeMicro
