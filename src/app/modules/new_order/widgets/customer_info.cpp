/*
 * Lays out the client-and-delivery step and shows a progress indicator in its place while the
 * controller loads a customer. Both panels get the same controller and are not connected to each
 * other here: what is chosen in one reaches the other through the controller's values. The
 * window's width decides only how the two panels are arranged.
 */
#include "app/modules/new_order/widgets/customer_info.h"

#include "app/core/widgets/customized_appbar.h"
#include "app/core/widgets/floating_button.h"
#include "app/core/widgets/progress_indicator.h"
#include "app/core/widgets/screen_layout.h"
#include "app/modules/new_order/new_order_controller.h"
#include "app/modules/new_order/widgets/customer_selection.h"
#include "app/modules/new_order/widgets/delivery_panel.h"
#include "app/modules/new_order/widgets/pos_view.h"
#include "app/services/navigation/route_openers.h"

#include <QBoxLayout>
#include <QFrame>
#include <QStackedLayout>

customerInfo::customerInfo(NewOrderController& controller, QWidget* parent)
    : QWidget(parent)
    , controller_(controller) {
    setObjectName(QStringLiteral("customerInfo"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new pos::CustomizedAppbar(true));

    auto* bodyHost = new QWidget;
    // The step's panels end above the forward button, which would otherwise lie over a saved
    // address's icons in a narrow window.
    auto* bodyColumn = new QVBoxLayout(bodyHost);
    bodyColumn->setContentsMargins(0, 0, 0, pos::FloatingButton::reservedHeight());
    // Pages are addressed by the order they are added: 0 is the waiting page, 1 the step. The
    // loading handler below relies on these numbers.
    body_ = new QStackedLayout;
    bodyColumn->addLayout(body_);
    auto* waiting = new QWidget;
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addWidget(new pos::ProgressIndicator, 0, Qt::AlignCenter);
    body_->addWidget(waiting);

    auto* step = new QWidget;
    row_ = new QBoxLayout(QBoxLayout::LeftToRight, step);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setStyleSheet(QStringLiteral("color: #E0E0E0;"));
    // The stretches 1 and 2 give the delivery panel about twice the client panel's share: of 900
    // pixels, roughly 300 and 600.
    row_->addWidget(new CustomerSelection(controller_), 1);
    row_->addWidget(line);
    row_->addWidget(new DeliveryPanel(controller_), 2);
    body_->addWidget(step);
    column->addWidget(bodyHost, 1);

    auto* forward = new pos::FloatingButton(
        QStringLiteral("arrow_forward"),
        [this] {
            // The menu and cart of the restaurant till go above this step, which keeps its
            // choices underneath.
            controller_.goForward([] { return new PosView; });
        },
        bodyHost);
    forward->setObjectName(QStringLiteral("forward"));

    pos::follow(controller_.isCustomerLoading, this,
                [this](bool loading) { body_->setCurrentIndex(loading ? 0 : 1); });
    // A narrow window puts the delivery panel under the client panel.
    const bool narrow = pos::followLayout(this, [this, line](bool isNarrow) {
        row_->setDirection(isNarrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        line->setFrameShape(isNarrow ? QFrame::HLine : QFrame::VLine);
    });
    // The callback serves later changes of layout; the returned value sets the first arrangement.
    // Both places must set the direction and the line alike, since a vertical line only divides
    // panels that stand side by side.
    row_->setDirection(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    line->setFrameShape(narrow ? QFrame::HLine : QFrame::VLine);
}
