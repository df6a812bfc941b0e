#include "app/core/widgets/order_card.h"

#include "app/core/functions/time_counter.h"
#include "app/core/widgets/badges.h"
#include "app/core/widgets/divider.h"
#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/network_image.h"
#include "app/models/reading/iso_date_time.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/installation_settings.h"
#include "platform/core/number_text.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace pos {
namespace {

constexpr int kPictureSize = 48;

QHBoxLayout* spreadRow(QWidget* start, QWidget* end) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(start, 1);
    if (end)
        row->addWidget(end, 0);
    return row;
}

QWidget* minutesBadge(int minutes) {
    auto* badge = new QLabel(QString::number(minutes));
    badge->setObjectName(QStringLiteral("minutesBadge"));
    badge->setAlignment(Qt::AlignCenter);
    badge->setMinimumWidth(28);
    badge->setStyleSheet(QStringLiteral("QLabel{background:%1;color:white;border-radius:10px;"
                                        "padding:2px 6px}")
                             .arg(mainColor.name()));
    return badge;
}

QWidget* lineRow(const OrderListDetails& line, ImageLoader& images) {
    const Food food = line.food.value_or(Food{});
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        new NetworkImage(orEmpty(food.image), QSize(kPictureSize, kPictureSize),
                         materialIcon(QStringLiteral("dining"), Qt::gray, kPictureSize), images));
    auto* texts = new QVBoxLayout;
    const styles s;
    texts->addLayout(
        spreadRow(new labelStyle(orEmpty(food.name), s.normal),
                  new labelStyle(QStringLiteral("x ") + line.quantity.text(), s.normalBold)));
    texts->addWidget(new labelStyle(orEmpty(food.description),
                                    s.smallCustomized(Qt::darkGray, TextOverflow::ellipsis)));
    layout->addLayout(texts, 1);
    return row;
}

} // namespace

std::optional<int> orderCardMinutes(const OrderModel& order, const QDateTime& now) {
    const QString status = orEmpty(order.orderStatus);
    if (status == QLatin1String("delivered") || status == QLatin1String("canceled"))
        return std::nullopt;
    const auto placed = reading::parseIsoDateTime(orEmpty(order.createdAt));
    return placed ? timeCounterMinutes(*placed, now) : 0;
}

orderCard::orderCard(OrderModel order, Clock& clock, QWidget* parent)
    : orderCard(std::move(order), clock, ImageLoader::instance(), parent) {}

orderCard::orderCard(OrderModel order_, Clock& clock, ImageLoader& images, QWidget* parent)
    : QFrame(parent)
    , order(std::move(order_)) {
    build(clock, images);
}

void orderCard::build(Clock& clock, ImageLoader& images) {
    setObjectName(QStringLiteral("orderCard"));
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("#orderCard{border:1px solid #B4B4B4;border-radius:8px;"
                                 "background:white}"));
    const styles s;
    auto* column = new QVBoxLayout(this);

    const auto minutes = orderCardMinutes(order, clock.now());
    column->addLayout(spreadRow(new labelStyle(QStringLiteral("#") + order.orderCode, s.normalBold),
                                minutes ? minutesBadge(*minutes) : nullptr));

    const Customer customer = order.customer.value_or(Customer{});
    column->addWidget(new labelStyle(orEmpty(customer.fName), s.normal));
    column->addWidget(new labelStyle(orEmpty(customer.phone), s.normal));

    for (const OrderListDetails& line : order.details.value_or(std::vector<OrderListDetails>{}))
        column->addWidget(lineRow(line, images));

    column->addWidget(divider());

    const QString total = QStringLiteral("الإجمالي: ") + decimalText(order.orderAmount) +
                          QLatin1Char(' ') + installationSettings().currencySuffix;
    column->addLayout(
        spreadRow(new labelStyle(total, s.normalBold), orderStatus(orEmpty(order.orderStatus))));
}

void orderCard::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        openOrderDetails(int(order.id.value_or(0)));
}

} // namespace pos
