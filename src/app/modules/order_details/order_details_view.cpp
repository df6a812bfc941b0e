/*
 * Draws the order details screen from the controller's observables. Changes of isLoading, of the
 * order and of the window's width class lead to rebuild(), which replaces the whole body with an
 * indicator, an empty widget or the order's layout. The drawer is filled separately from each
 * order, so a change of width leaves its content alone. The controller comes from the registry and
 * must be registered before the view is built.
 */
#include "app/modules/order_details/order_details_view.h"

#include "app/core/widgets/customized_appbar.h"
#include "app/core/widgets/end_drawer.h"
#include "app/core/widgets/progress_indicator.h"
#include "app/core/widgets/screen_layout.h"
#include "app/core/widgets/white_background.h"
#include "app/modules/order_details/delivery_on_map_view.h"
#include "app/modules/order_details/order_details_controller.h"
#include "app/modules/order_details/widgets/delivery_man_list.h"
#include "app/modules/order_details/widgets/food_list.h"
#include "app/modules/order_details/widgets/order_cards.h"
#include "platform/core/dialog_service.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QScrollArea* scrolling(QWidget* content) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    // The content takes the width of the viewport, which goes with the horizontal bar being
    // switched off; only the height scrolls. setWidget() hands the content over to the area.
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pos::whiteBackground(content);
    area->setWidget(content);
    return area;
}

// The cards in their order; the delivery man's only where `withDeliveryMan` says.
void addCards(QVBoxLayout* column, const Order& order, bool withDeliveryMan) {
    column->addWidget(new customerCard(order));
    column->addWidget(new addressCard(order));
    if (order.details && !order.details->empty())
        column->addWidget(new restaurantCard(order));
    if (withDeliveryMan)
        column->addWidget(new deliveryCard(order));
}

} // namespace

OrderDetailsView::OrderDetailsView()
    : controller_(pos::Registry::find<OrderDetailsController>())
    , drawer_(new pos::EndDrawer(this, deliveryManList::panelWidth)) {
    setObjectName(QStringLiteral("orderDetailsView"));
    pos::whiteBackground(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new pos::CustomizedAppbar(true, [this] { drawer_->openDrawer(); }));
    connect(controller_, &OrderDetailsController::deliveryAssignmentStarted, drawer_,
            &pos::EndDrawer::closeDrawer);
    // Not yet in its window: the window the user works in decides the first layout.
    narrow_ = pos::isMobile();
    pos::follow(controller_->isLoading, this, [this] { rebuild(); });
    pos::follow(controller_->orderDetails, this, [this] { fillDrawer(); });
    // The first order arrives before the loading state ends, which redraws the body then.
    connect(&controller_->orderDetails, &pos::ObservableBase::changed, this, [this] {
        // getOrderDetails() never sets isLoading back to true, so every reload after the first
        // successful one redraws the body from here.
        if (!controller_->isLoading())
            rebuild();
    });
}

void OrderDetailsView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    followWindow();
}

// A screen under another one is not resized with the window: it catches up when it shows.
void OrderDetailsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    followWindow();
}

void OrderDetailsView::followWindow() {
    const bool narrow = pos::isMobile(window());
    // Resizing within one width class stops here, so the body and its scroll position survive
    // until the limit is crossed.
    if (narrow == narrow_)
        return;
    narrow_ = narrow;
    rebuild();
}

void OrderDetailsView::rebuild() {
    // There is no body on the first call. Later the old one is hidden at once but deleted from the
    // event loop, so a handler still running in one of its widgets can finish.
    if (body_) {
        body_->hide();
        body_->deleteLater();
    }
    // Loading is tested first, so the indicator wins over an absent order. Details that were read
    // but hold no order give an empty body.
    if (controller_->isLoading()) {
        body_ = new QWidget;
        auto* centre = new QVBoxLayout(body_);
        centre->addWidget(new pos::ProgressIndicator, 0, Qt::AlignCenter);
    } else if (!controller_->order()) {
        body_ = new QWidget;
    } else {
        body_ = orderLayout(narrow_);
    }
    body_->setObjectName(QStringLiteral("orderDetailsBody"));
    layout()->addWidget(body_);
    static_cast<QVBoxLayout*>(layout())->setStretchFactor(body_, 1);
    // Gives the new body its place now, before it is shown, instead of waiting for the event loop.
    layout()->activate();
    body_->show();
    // The new body is the screen's last child: the drawer stays over it.
    drawer_->raise();
}

QWidget* OrderDetailsView::orderLayout(bool narrow) {
    // Dereferences the order without a test, so it may be called only when order() is not null;
    // rebuild() checks this first.
    const Order& order = *controller_->order();
    auto* main = new foodList(*controller_, order, [this] { openTrack(); });
    auto* cards = new QWidget;
    cards->setObjectName(QStringLiteral("orderCards"));
    auto* list = new QVBoxLayout(cards);
    list->setContentsMargins(12, 12, 12, 12);
    list->setSpacing(12);
    if (narrow) {
        // One column asks for the delivery man's card whatever the order's type; the wide layout
        // asks for it only for delivery orders.
        addCards(list, order, true);
        list->addWidget(main);
        list->addStretch(1);
        return scrolling(cards);
    }
    addCards(list, order, order.type() == OrderTypes::delivery);
    list->addStretch(1);
    auto* wide = new QWidget;
    auto* row = new QHBoxLayout(wide);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The main pane gets two thirds of the width, about 800 of 1200 pixels, and each pane scrolls
    // on its own.
    row->addWidget(scrolling(main), 2);
    row->addWidget(scrolling(cards), 1);
    return wide;
}

void OrderDetailsView::fillDrawer() {
    if (controller_->showsDeliveryMenPanel()) {
        // An existing list is kept, so a reload of the order does not replace a panel the user may
        // have open.
        if (!qobject_cast<deliveryManList*>(drawer_->content()))
            drawer_->setContent(new deliveryManList(*controller_));
    } else if (drawer_->content()) {
        drawer_->setContent(nullptr);
    }
}

void OrderDetailsView::openTrack() {
    const Order* order = controller_->order();
    // Tests only that there is a track. One that yields no position still opens the page, which
    // then shows its own note.
    if (!order || !order->track) {
        pos::DialogService::instance()->showSnackBar(QStringLiteral("البيانات غير كافية"),
                                                     {QStringLiteral("اغلاق")});
        return;
    }
    // Nothing is passed to the page; it finds the same type of controller through the registry.
    pos::RouteStack::instance().pushPage([]() -> QObject* { return new deliveryOnMap; });
}
