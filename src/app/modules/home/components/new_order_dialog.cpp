/*
 * Builds the alert for one announced order and shows it as a default alert. The content is a plain
 * widget whose buttons find their own overlay when clicked, so content() needs no handle to the
 * dialog that will hold it. The order's id and the sound callback travel inside the buttons'
 * handlers.
 */
#include "app/modules/home/components/new_order_dialog.h"

#include "app/core/constants/styles.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/default_alert.h"
#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/label.h"
#include "app/services/navigation/route_openers.h"
#include "platform/ui/overlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace pos {

// The returned widget has no parent, so the caller must take it over; showNewOrderAlert() hands it
// straight to the alert.
QWidget* NewOrderDialogs::content(qint64 orderId, std::function<void()> stopSound) {
    auto* box = new QWidget;
    box->setMinimumWidth(320);
    auto* column = new QVBoxLayout(box);
    column->setSpacing(12);

    auto* title = new labelStyle(QStringLiteral("تنبيه"), styles{}.subtitle);
    title->setObjectName(QStringLiteral("title"));
    column->addWidget(title);

    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("bellIcon"));
    icon->setPixmap(materialIcon(QStringLiteral("notifications_active"), mainColor, 48).pixmap(48));
    column->addWidget(icon, 0, Qt::AlignHCenter);

    auto* message = new labelStyle(QStringLiteral("يوجد طلب جديد"),
                                   {15, QFont::Normal, Qt::black, TextOverflow::wrap},
                                   {.textAlign = Qt::AlignCenter});
    message->setObjectName(QStringLiteral("message"));
    column->addWidget(message);

    auto* buttons = new QHBoxLayout;
    auto* close = new textButton({.text = QStringLiteral("اغلاق")});
    // The handler keeps its own copy of stopSound, which must be callable. The button is also the
    // connection's context, so the handler goes with it.
    QObject::connect(close, &QPushButton::clicked, close, [close, stopSound] {
        stopSound();
        Overlay::closeContaining(close);
    });
    auto* open = new textButton({.text = QStringLiteral("الذهاب")});
    // The alert closes before the details open, so it does not stay above them. The id is captured
    // by value and outlives the dialog's widgets.
    QObject::connect(open, &QPushButton::clicked, open, [open, orderId] {
        Overlay::closeContaining(open);
        openOrderDetails(int(orderId));
    });
    buttons->addWidget(close);
    buttons->addWidget(open);
    // The button row was made without a parent; adding it here gives it and its buttons to the
    // box.
    column->addLayout(buttons);
    return box;
}

void NewOrderDialogs::showNewOrderAlert(qint64 orderId, std::function<void()> stopSound) {
    showDefaultAlert(content(orderId, std::move(stopSound)));
}

} // namespace pos
