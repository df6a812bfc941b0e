#include "platform/core/document/pdf_writer.h"

#include "platform/core/document/print_service.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextLayout>
#include <cmath>

namespace pos::document {
namespace {

// Qt's PDF engine keeps the page box in whole points, so a 70 mm roll (198.425 pt) would come
// out 198 pt wide. The width is written back exactly, in a number of the same length, so that
// the file's cross-reference offsets stay true. The height is whole points already.
void writeExactWidth(QByteArray& bytes, qreal width) {
    const QByteArray rounded = "/MediaBox [0 0 " + QByteArray::number(qRound(width), 'f', 6) + ' ';
    const QByteArray exact = "/MediaBox [0 0 " + QByteArray::number(width, 'f', 6) + ' ';
    if (rounded.size() != exact.size())
        return;
    const qsizetype at = bytes.indexOf(rounded);
    if (at >= 0 && bytes.indexOf(rounded, at + 1) < 0)
        bytes.replace(at, rounded.size(), exact);
}

} // namespace

void paint(const Page& page, QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PlacedPicture& picture : page.pictures)
        painter.drawImage(picture.rect, picture.image);
    painter.setBrush(Qt::NoBrush);
    for (const PlacedFrame& frame : page.frames) {
        painter.setPen(QPen(Qt::black, frame.width));
        painter.drawRoundedRect(frame.rect, frame.radius, frame.radius);
    }
    for (const PlacedLine& line : page.lines) {
        painter.setPen(QPen(Qt::black, line.width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(line.line);
    }
    painter.setPen(Qt::black);
    for (const PlacedText& text : page.texts)
        text.layout->draw(&painter, text.rect.topLeft());
    painter.restore();
}

QByteArray pdf(const Page& page, const QString& title) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Tendro POS"));
        writer.setPageSize(
            QPageSize(page.size, QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&writer))
            throw PrintError("the PDF writer did not start");
        paint(page, painter);
        painter.end();
    }
    QByteArray bytes = buffer.data();
    writeExactWidth(bytes, page.size.width());
    return bytes;
}

} // namespace pos::document
