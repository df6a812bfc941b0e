#include "app/modules/hall_tables/widgets/table_tile.h"

#include "app/core/constants/colors.h"
#include "app/core/constants/styles.h"
#include "app/modules/hall_tables/hall_tables_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/ui/painted_texts.h"

#include <QPainter>

namespace {

constexpr qreal kRadius = 8;
constexpr qreal kPadding = 4;
constexpr qreal kFacePoints = 25;
// The least face a tile shrinks its lines to, and the gap between them, as a part of a line.
constexpr qreal kLeastPoints = 9;
constexpr qreal kGapOfLine = 0.12;

} // namespace

tableTile::tableTile(MasterData table_, QWidget* parent)
    : QAbstractButton(parent)
    , table(std::move(table_)) {
    setObjectName(QStringLiteral("tableTile"));
    // The grid gives every tile its size.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setText(caption());
    if (table.orderId) {
        setCursor(Qt::PointingHandCursor);
        connect(this, &QAbstractButton::clicked, this,
                [this] { openOrderDetails(int(*table.orderId)); });
    }
}

bool tableTile::isFree() const {
    return isFreeTable(table);
}

QStringList tableTile::lines() const {
    QStringList shown{table.name.value_or(QString())};
    // "#" and the number read left to right as one run, whatever the name's direction.
    if (table.orderId)
        shown << QChar(0x2066) + QStringLiteral("#") + QString::number(*table.orderId) +
                     QChar(0x2069);
    return shown;
}

QString tableTile::caption() const {
    return lines().join(QLatin1Char('\n'));
}

// The lines are stacked by their glyphs' real extent with a small gap, not by the face's line
// height, which is far taller than a 25-point line needs: two of them fit a tile of a wide window.
// Where the tile is too small for that face (a window a little over the narrow width, five tiles
// a row), the face shrinks until both lines fit whole.
void tableTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = isFree() ? pos::greenColor : pos::redColor;
    if (isDown())
        fill = fill.darker(115);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);

    const QRectF room = QRectF(rect()).adjusted(kPadding, kPadding, -kPadding, -kPadding);
    const QStringList shown = lines();
    QFont font = pos::TextStyle{kFacePoints, QFont::Bold, Qt::white}.font();
    std::vector<QRectF> inks;
    qreal gap = 0;
    for (qreal points = kFacePoints; points >= kLeastPoints; points -= 1) {
        font.setPointSizeF(points);
        const QFontMetricsF metrics(font, this);
        inks.clear();
        qreal height = 0;
        qreal width = 0;
        for (const QString& line : shown) {
            inks.push_back(metrics.boundingRect(line.isEmpty() ? QStringLiteral(" ") : line));
            height += inks.back().height();
            width = std::max(width, metrics.horizontalAdvance(line));
        }
        gap = metrics.height() * kGapOfLine;
        height += gap * qreal(shown.size() - 1);
        if (height <= room.height() && width <= room.width())
            break;
    }
    painter.setFont(font);
    painter.setPen(Qt::white);
    qreal total = gap * qreal(shown.size() - 1);
    for (const QRectF& ink : inks)
        total += ink.height();
    qreal top = room.top() + (room.height() - total) / 2;
    const QFontMetricsF metrics(font, this);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QString text = metrics.elidedText(shown[i], Qt::ElideRight, room.width());
        // The line's box, placed so that its ink starts at `top`.
        const QRectF line(room.left(), top - inks[size_t(i)].top() - metrics.ascent(), room.width(),
                          metrics.height());
        const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine;
        painter.drawText(line, flags, text);
        pos::painted_texts::note(painter, {.text = shown[i],
                                           .shown = text,
                                           .room = line,
                                           .font = font,
                                           .alignment = Qt::AlignHCenter | Qt::AlignTop,
                                           .bounds = QRectF(rect())});
        top += inks[size_t(i)].height() + gap;
    }
}
