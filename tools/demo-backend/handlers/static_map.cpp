#include "demo_routes.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

// A made-up street map of the asked size: a street grid and, when the request names a marker,
// a red pin at the centre. The demo needs a picture, not a place.
QImage streetMap(QSize size, int scale, bool pinned) {
    QImage image(size * scale, QImage::Format_RGB32);
    image.fill(QColor(0xF1, 0xEC, 0xE1));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setPen(QPen(Qt::white, 10));
    for (int x = 30; x < size.width(); x += 90)
        painter.drawLine(x, 0, x + 40, size.height());
    for (int y = 40; y < size.height(); y += 80)
        painter.drawLine(0, y, size.width(), y - 20);
    painter.setPen(QPen(QColor(0xA3, 0xCC, 0xFF), 18));
    painter.drawLine(0, size.height() * 3 / 4, size.width(), size.height() * 2 / 3);
    if (pinned) {
        const QPointF tip(size.width() / 2.0, size.height() / 2.0);
        QPainterPath pin;
        pin.moveTo(tip);
        pin.cubicTo(tip + QPointF(-14, -18), tip + QPointF(-12, -38), tip + QPointF(0, -38));
        pin.cubicTo(tip + QPointF(12, -38), tip + QPointF(14, -18), tip);
        painter.setPen(QPen(QColor(0xB7, 0x1C, 0x1C), 1.5));
        painter.setBrush(QColor(0xF4, 0x43, 0x36));
        painter.drawPath(pin);
        painter.setBrush(Qt::white);
        painter.drawEllipse(tip + QPointF(0, -26), 4, 4);
    }
    return image;
}

pos::http::HttpResponse staticMap(DemoState&, const DemoRequest& request) {
    const QStringList size = request.query(QStringLiteral("size")).value_or(QString()).split('x');
    const int width = size.value(0).toInt();
    const int height = size.size() == 2 ? size.value(1).toInt() : 0;
    const int scale = request.query(QStringLiteral("scale")) == QStringLiteral("2") ? 2 : 1;
    if (width < 1 || width > 640 || height < 1 || height > 640 ||
        request.query(QStringLiteral("key")).value_or(QString()).isEmpty())
        return {400, "text/plain", "The request is missing a valid size or key."};
    const bool pinned = request.query(QStringLiteral("markers")).has_value();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    streetMap({width, height}, scale, pinned).save(&buffer, "PNG");
    return {200, "image/png", png};
}

} // namespace

DEMO_ROUTE("GET", "maps/api/staticmap", false, staticMap)
