#include "app/modules/order_details/widgets/order_cards.h"

#include "app/core/widgets/divider.h"
#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/sizer.h"
#include "platform/core/number_text.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QString orDashes(const OptText& value) {
    return value ? *value : QStringLiteral("--");
}

QString count(const OptInt& value) {
    return value ? pos::integerText(*value) : QString();
}

} // namespace

QString isolated(const QString& text) {
    return QChar(0x2066) + text + QChar(0x2069);
}

pos::labelStyle* startLine(const QString& text) {
    auto* line = new pos::labelStyle(text, {15, QFont::Normal, Qt::black, pos::TextOverflow::wrap});
    // A wrapping label aligns by its text's own direction; a line of digits still starts at the
    // screen's start.
    line->setAlignment(QStyle::visualAlignment(line->layoutDirection(), Qt::AlignLeading) |
                       Qt::AlignAbsolute | Qt::AlignVCenter);
    return line;
}

detailsCard::detailsCard(const QString& icon, const QString& title, QWidget* parent)
    : QFrame(parent)
    , title_(title) {
    setObjectName(QStringLiteral("detailsCard"));
    setStyleSheet(QStringLiteral("#detailsCard{border:1px solid #E0E0E0;border-radius:8px;"
                                 "background:white}"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(6);
    auto* heading = new QHBoxLayout;
    auto* picture = new QLabel;
    picture->setPixmap(pos::materialIcon(icon, Qt::darkGray).pixmap(24, 24));
    heading->addWidget(picture);
    auto* caption = new pos::labelStyle(title, pos::styles{}.normalBold);
    caption->setObjectName(QStringLiteral("cardTitle"));
    heading->addWidget(caption, 1);
    column->addLayout(heading);
    column->addWidget(pos::divider());
}

QStringList detailsCard::lines() const {
    QStringList texts;
    for (const QLabel* line : findChildren<QLabel*>(QStringLiteral("cardLine")))
        texts << line->text();
    return texts;
}

void detailsCard::addLine(const QString& line) {
    auto* shown = startLine(line);
    shown->setObjectName(QStringLiteral("cardLine"));
    addLine(shown);
}

void detailsCard::addLine(QWidget* line) {
    layout()->addWidget(line);
}

customerCard::customerCard(const Order& order, QWidget* parent)
    : detailsCard(QStringLiteral("contact_page"), QStringLiteral("معلومات العميل"), parent) {
    const Customer customer = order.customer.value_or(Customer{});
    addLine(personName(customer.fName, customer.lName));
    addLine(count(customer.orderCount) + QStringLiteral(" عناصر"));
    addLine(orDashes(customer.phone));
    addLine(orDashes(customer.email));
}

addressCard::addressCard(const Order& order, QWidget* parent)
    : detailsCard(QStringLiteral("location_city"), QStringLiteral("معلومات التوصيل"), parent) {
    const DeliveryAddress address = order.address.value_or(DeliveryAddress{});
    addLine(orEmpty(address.address));
    addLine(QStringLiteral("رقم العقار: ") + orEmpty(address.road) + QStringLiteral(" -الدور: ") +
            orEmpty(address.house) + QStringLiteral(" - شقة: ") + orEmpty(address.floor));
    addLine(orEmpty(address.contactPersonNumber));
}

restaurantCard::restaurantCard(const Order& order, QWidget* parent)
    : detailsCard(QStringLiteral("contact_page"), QStringLiteral("معلومات المطعم"), parent) {
    if (!order.details || order.details->empty())
        return;
    const MealModel food = order.details->front().foodDetails.value_or(MealModel{});
    auto* hours = new QWidget;
    auto* row = new QHBoxLayout(hours);
    row->setContentsMargins(0, 0, 0, 0);
    const pos::styles s;
    for (const auto& [caption, time] :
         {std::pair{QStringLiteral("يفتح"), food.restaurantOpeningTime},
          std::pair{QStringLiteral("يغلق"), food.restaurantClosingTime}}) {
        if (row->count() > 0)
            row->addWidget(new pos::sizer(24));
        row->addWidget(new pos::labelStyle(caption, s.normalBold));
        auto* value = new pos::labelStyle(isolated(orEmpty(time)), s.normal);
        value->setObjectName(QStringLiteral("cardLine"));
        row->addWidget(value);
    }
    row->addStretch(1);
    addLine(hours);
}

deliveryCard::deliveryCard(const Order& order, QWidget* parent)
    : detailsCard(QStringLiteral("contact_page"), QStringLiteral("معلومات عامل التوصيل"), parent) {
    const DeliveryMenModel man = order.deliveryMan.value_or(DeliveryMenModel{});
    addLine(man.name());
    addLine(count(man.currentOrders) + QStringLiteral(" طلبات"));
    addLine(orDashes(man.phone));
    addLine(QStringLiteral("وقت انشاء الطلب: ") + isolated(orEmpty(order.createdAt)));
    addLine(QStringLiteral("وقت استلام الطلب: ") +
            isolated(orEmpty(order.stamp(TrailStamp::pickedUp))));
    addLine(QStringLiteral("وقت توصيل الطلب: ") +
            isolated(orEmpty(order.stamp(TrailStamp::delivered))));
}
