#include "app/modules/home/components/notification_widget.h"

#include "app/core/constants/styles.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/label.h"
#include "app/modules/home/home_controller.h"
#include "platform/core/navigation/route_stack.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using pos::styles;

QFrame* divider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color:#e0e0e0"));
    return line;
}

// The whole row is the button; its text ends in an ellipsis when the sheet is narrow.
QPushButton* orderRow(qint64 orderId) {
    auto* row = new QPushButton;
    row->setObjectName(QStringLiteral("notification"));
    row->setFlat(true);
    row->setCursor(Qt::PointingHandCursor);
    row->setMinimumHeight(48);
    auto* line = new QHBoxLayout(row);
    auto* icon = new QLabel;
    icon->setPixmap(pos::materialIcon(QStringLiteral("shopping_cart"), Qt::black).pixmap(24));
    line->addWidget(icon);
    auto* text = new pos::labelStyle(
        QStringLiteral("يوجد طلب جديد, رقم: ") + QString::number(orderId), styles{}.normal);
    text->setObjectName(QStringLiteral("notificationText"));
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(text, 1);
    QObject::connect(row, &QPushButton::clicked, row, [orderId] {
        pos::RouteStack::instance().push(QStringLiteral("/order-details"), int(orderId));
    });
    return row;
}

} // namespace

notificationWidget::notificationWidget(HomeController* homeController, QWidget* parent)
    : QWidget(parent)
    , homeController(homeController)
    , layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    if (homeController)
        connect(&homeController->notifiedOrderIds, &pos::ObservableBase::changed, this,
                &notificationWidget::rebuild);
    rebuild();
}

// "مسح الكل" is the sender of the change, so the old body goes when control returns.
void notificationWidget::rebuild() {
    if (body_) {
        body_->hide();
        body_->deleteLater();
    }
    const std::vector<qint64> ids =
        homeController ? homeController->notifiedOrderIds.get() : std::vector<qint64>{};
    body_ = new QWidget(this);
    auto* column = new QVBoxLayout(body_);
    column->setContentsMargins(0, 0, 0, 0);
    auto* title = new pos::labelStyle(QStringLiteral("الإشعارات (") + QString::number(ids.size()) +
                                          QLatin1Char(')'),
                                      styles{}.subtitle);
    title->setObjectName(QStringLiteral("title"));
    column->addWidget(title);
    column->addWidget(divider());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0)
            column->addWidget(divider());
        column->addWidget(orderRow(ids[i]));
    }
    column->addWidget(divider());
    QPointer<HomeController> home = homeController;
    auto* clear = new pos::textButton({.text = QStringLiteral("مسح الكل"),
                                       .onPressed =
                                           [home] {
                                               if (home)
                                                   home->notifiedOrderIds.set({});
                                           },
                                       .style = styles{}.smallRed});
    clear->setObjectName(QStringLiteral("clearAll"));
    column->addWidget(clear, 0, Qt::AlignLeading);
    layout_->addWidget(body_);
}
