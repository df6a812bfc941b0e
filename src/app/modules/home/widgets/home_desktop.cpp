#include "app/modules/home/widgets/home_desktop.h"

#include "app/modules/home/widgets/list_of_orders.h"

#include <QVBoxLayout>

HomeDesktop::HomeDesktop(HomeController& home, QWidget* parent)
    : QWidget(parent)
    , orders_(new listOfOrders(home)) {
    setObjectName(QStringLiteral("homeDesktop"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(orders_);
}
