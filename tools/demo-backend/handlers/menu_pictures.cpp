#include "demo_routes.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace {

using pos::http::HttpResponse;

// A picture for the menu's categories and products: a plate on a tinted ground, its tint taken
// from the number, so that the tiles tell apart. The demo needs pictures, not photographs.
QImage menuPicture(qint64 number) {
    QImage image(96, 96, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(int((number * 47) % 360), 90, 235));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 3));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(14, 14, 68, 68));
    painter.setBrush(QColor::fromHsv(int((number * 47 + 180) % 360), 160, 200));
    painter.drawEllipse(QRect(32, 32, 32, 32));
    return image;
}

HttpResponse menuPictureReply(DemoState&, const DemoRequest& request) {
    const qint64 number = request.pathId.value_or(0);
    if (number < 1 || number > 999)
        return {404, "text/plain", "no such picture"};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    menuPicture(number).save(&buffer, "PNG");
    return {200, "image/png", png};
}

} // namespace

DEMO_ROUTE("GET", "demo/menu-pictures/{id}", false, menuPictureReply)
