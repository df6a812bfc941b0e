#include "app/modules/order_details/widgets/delivery_man_list.h"

#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/divider.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/white_background.h"
#include "app/modules/order_details/order_details_controller.h"
#include "platform/core/number_text.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// One man: his name over his phone, his orders in hand at the row's end.
QPushButton* manRow(const DeliveryMenModel& man) {
    auto* button = new QPushButton;
    button->setObjectName(QStringLiteral("deliveryManRow"));
    button->setAccessibleName(man.name());
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton{border:none;text-align:right}"
                                         "QPushButton:hover{background:#F2F2F2}"));
    auto* row = new QHBoxLayout(button);
    // The row is as tall as its layout, which a button does not ask for by itself.
    row->setSizeConstraint(QLayout::SetMinimumSize);
    row->setContentsMargins(16, 8, 16, 8);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    const pos::styles s;
    auto* name = new pos::labelStyle(man.name(), s.normal);
    auto* phone = new pos::labelStyle(man.phone.value_or(QString()),
                                      s.smallCustomized(Qt::darkGray, pos::TextOverflow::ellipsis));
    auto* orders =
        new pos::labelStyle(pos::integerText(man.currentOrders.value_or(0)), s.normalBold);
    for (QWidget* part :
         {static_cast<QWidget*>(name), static_cast<QWidget*>(phone), static_cast<QWidget*>(orders)})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(name);
    texts->addWidget(phone);
    row->addLayout(texts, 1);
    row->addWidget(orders);
    return button;
}

} // namespace

deliveryManList::deliveryManList(OrderDetailsController& details, QWidget* parent)
    : QWidget(parent)
    , controller(details)
    , rows_(new QWidget) {
    setObjectName(QStringLiteral("deliveryManList"));
    pos::whiteBackground(this);
    setFixedWidth(panelWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 16, 0, 0);
    column->setSpacing(8);
    auto* heading = new pos::labelStyle(QStringLiteral("عمال التوصيل"), pos::styles{}.subtitle);
    heading->setContentsMargins(16, 0, 16, 0);
    column->addWidget(heading);
    column->addWidget(pos::divider());
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rows_->setObjectName(QStringLiteral("deliveryManRows"));
    pos::whiteBackground(rows_);
    scroll->setWidget(rows_);
    column->addWidget(scroll, 1);
    auto* list = new QVBoxLayout(rows_);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    pos::follow(controller.deliveryMen, this, [this] { fill(); });
}

void deliveryManList::fill() {
    QLayout* list = rows_->layout();
    while (QLayoutItem* item = list->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    bool first = true;
    for (const DeliveryMenModel& man : controller.deliveryMen()) {
        if (!first)
            list->addWidget(pos::divider());
        first = false;
        QPushButton* row = manRow(man);
        connect(row, &QPushButton::clicked, this,
                [this, man] { controller.confirmAssignDelivery(man); });
        pos::disableWhile(row, controller.isSending);
        list->addWidget(row);
    }
    static_cast<QVBoxLayout*>(list)->addStretch(1);
}
