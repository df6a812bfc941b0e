#include "app/modules/hall_tables/widgets/table_tile.h"

#include "app/core/constants/colors.h"
#include "app/core/constants/styles.h"
#include "app/modules/hall_tables/hall_tables_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/ui/painted_texts.h"

#include <QPainter>

namespace {

constexpr qreal kRadius = 8;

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

QString tableTile::caption() const {
    QString text = table.name.value_or(QString());
    if (table.orderId)
        text += QStringLiteral("\n#") + QString::number(*table.orderId);
    return text;
}

void tableTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = isFree() ? pos::greenColor : pos::redColor;
    if (isDown())
        fill = fill.darker(115);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.setFont(pos::TextStyle{25, QFont::Bold, Qt::white}.font());
    painter.setPen(Qt::white);
    pos::painted_texts::drawText(painter, rect().adjusted(6, 0, -6, 0),
                                 Qt::AlignCenter | Qt::TextWordWrap, text());
}
