#include "app/modules/home/widgets/list_of_orders.h"

#include "app/core/widgets/progress_indicator.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/home/widgets/available_delivery_men.h"
#include "app/modules/home/widgets/board_filters.h"
#include "app/modules/home/widgets/orders_table.h"
#include "app/modules/printing/widgets/printing_window.h"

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

    pos::follow(home.orders, this, [this](const std::vector<OrderModel>& orders) {
        table_->rows().setOrders(orders);
    });
    pos::follow(home.isLoading, this,
                [this](bool loading) { body_->setCurrentIndex(loading ? 0 : 1); });
    connect(table_, &OrdersTable::openRequested, &home, &HomeController::openOrder);
    connect(table_, &OrdersTable::printRequested, this, &showPrintingWindow);
}

QWidget* listOfOrders::buildFilterBar() {
    auto* pickers = new QWidget;
    auto* strip = new QHBoxLayout(pickers);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->addWidget(orderTypeFilter(homeController));
    strip->addWidget(statusFilter(homeController));
    waiterPicker_ = waiterFilter(homeController);
    tablePicker_ = tableFilter(homeController);
    strip->addWidget(waiterPicker_);
    strip->addWidget(tablePicker_);
    strip->addStretch(1);
    pos::follow(homeController.selectedOrderType, this, [this] {
        const bool shown = boardShowsTableFilters(homeController);
        waiterPicker_->setVisible(shown);
        tablePicker_->setVisible(shown);
    });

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
