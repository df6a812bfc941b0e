#include "app/modules/home/widgets/list_of_orders.h"

#include "app/core/widgets/progress_indicator.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/home/widgets/available_delivery_men.h"
#include "app/modules/home/widgets/board_filters.h"
#include "app/modules/home/widgets/orders_table.h"
#include "app/modules/printing/widgets/printing_window.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/core/task_launcher.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kStripHeight = 72;

} // namespace

listOfOrders::listOfOrders(HomeController& home, QWidget* parent)
    : QWidget(parent)
    , homeController(home)
    , body_(new QStackedWidget)
    , table_(new OrdersTable) {
    setObjectName(QStringLiteral("listOfOrders"));
    auto* loading = new QWidget;
    auto* centre = new QVBoxLayout(loading);
    centre->addWidget(new pos::ProgressIndicator, 0, Qt::AlignCenter);
    body_->addWidget(loading);
    body_->addWidget(table_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->addWidget(buildFilterBar());
    column->addWidget(body_, 1);

    table_->rows().setOrders(home.orders());
    connect(&home.orders, &pos::ObservableBase::changed, this,
            [this] { table_->rows().setOrders(homeController.orders()); });
    connect(&home.isLoading, &pos::ObservableBase::changed, this, &listOfOrders::showLoading);
    showLoading();
    connect(table_, &OrdersTable::openRequested, this, &listOfOrders::openOrder);
    connect(table_, &OrdersTable::printRequested, this, &showPrintingWindow);
}

QWidget* listOfOrders::buildFilterBar() {
    auto* pickers = new QWidget;
    auto* strip = new QHBoxLayout(pickers);
    strip->setContentsMargins(0, 0, 0, 0);
    const auto reloadBoard = [this] { reload(); };
    strip->addWidget(orderTypeFilter(homeController, reloadBoard));
    strip->addWidget(statusFilter(homeController, reloadBoard));
    waiterPicker_ = waiterFilter(homeController, reloadBoard);
    tablePicker_ = tableFilter(homeController, reloadBoard);
    strip->addWidget(waiterPicker_);
    strip->addWidget(tablePicker_);
    strip->addStretch(1);
    const auto showTableFilters = [this] {
        const bool shown = boardShowsTableFilters(homeController);
        waiterPicker_->setVisible(shown);
        tablePicker_->setVisible(shown);
    };
    showTableFilters();
    connect(&homeController.selectedOrderType, &pos::ObservableBase::changed, this,
            showTableFilters);

    auto* scroller = new QScrollArea;
    scroller->setObjectName(QStringLiteral("filterStrip"));
    scroller->setWidget(pickers);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setFixedHeight(kStripHeight);
    // The strip lies on the board's white, not on a box of its own.
    scroller->viewport()->setAutoFillBackground(false);
    pickers->setAutoFillBackground(false);

    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    // The panel hides itself while nobody is at hand, and the strip then takes its quarter.
    row->addWidget(scroller, 3, Qt::AlignTop);
    row->addWidget(new availableDeliveryMen(homeController), 1);
    return bar;
}

void listOfOrders::reload() {
    pos::launch(homeController.getOrders(), "reloading the board");
}

// The board reloads at once rather than when the details close: the order may change there.
void listOfOrders::openOrder(int orderId) {
    pos::RouteStack::instance().push(QStringLiteral("/order-details"), orderId);
    reload();
}

void listOfOrders::showLoading() {
    body_->setCurrentIndex(homeController.isLoading() ? 0 : 1);
}
