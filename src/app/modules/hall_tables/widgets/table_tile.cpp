#include "app/modules/hall_tables/widgets/table_tile.h"

#include "app/core/constants/colors.h"
#include "app/core/constants/styles.h"
#include "app/core/widgets/tight_text.h"
#include "app/modules/hall_tables/hall_tables_controller.h"
#include "app/services/navigation/route_openers.h"

#include <QPainter>

namespace {

constexpr qreal kRadius = 8;
constexpr qreal kPadding = 4;
constexpr qreal kFacePoints = 25;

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

// The lines are stacked by their glyphs' real extent, not by the face's line height, which is
// far taller than a 25-point line needs: two of them fit a tile of a wide window. Where the tile
// is too small for that face (a window a little over the narrow width, five tiles a row), the
// face shrinks until both lines fit whole.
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
    const QFont face = pos::TextStyle{kFacePoints, QFont::Bold, Qt::white}.font();
    painter.setPen(Qt::white);
    pos::drawTightly(painter, room,
                     pos::fitTightly(shown, face, room.size(), int(shown.size()), this),
                     QRectF(rect()));
}
