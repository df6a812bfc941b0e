#include "app/modules/home/widgets/order_printing.h"

#include "app/core/widgets/default_alert.h"

#include <QLabel>

void showPrintingWindow(int orderId) {
    auto* standIn = new QLabel(QStringLiteral("PrintingWindow %1").arg(orderId));
    standIn->setObjectName(QStringLiteral("printingWindow"));
    standIn->setProperty("orderId", orderId);
    standIn->setAlignment(Qt::AlignCenter);
    standIn->setMinimumSize(320, 160);
    showDefaultAlert(standIn);
}
