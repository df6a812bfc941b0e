#include "app/modules/activate_delivery_men/activate_delivery_men_view.h"

#include "app/core/widgets/action_cell_delegate.h"
#include "app/core/widgets/bar_screen.h"
#include "app/core/widgets/data_table.h"
#include "app/modules/activate_delivery_men/activate_delivery_men_controller.h"
#include "app/modules/activate_delivery_men/delivery_men_rows.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/task_launcher.h"

#include <QVBoxLayout>

namespace {

constexpr int kActivationMinimumWidth = 600;
constexpr int kActivationRowHeight = 56;
constexpr int kMargin = 8;

} // namespace

ActivateDeliveryMenView::ActivateDeliveryMenView()
    : controller_(pos::Registry::find<ActivateDeliveryMenController>())
    , rows_(new DeliveryMenRows(controller_->switching, this)) {
    setObjectName(QStringLiteral("activateDeliveryMenView"));
    QVBoxLayout* column = pos::barScreen(this);
    using W = pos::ColumnWidth;
    table_ = new pos::DataTable({W::medium, W::medium, W::small}, kActivationMinimumWidth,
                                kActivationRowHeight);
    table_->setObjectName(QStringLiteral("deliveryMenTable"));
    table_->setModel(rows_);
    auto toggle = pos::CellPart::switchButton(Qt::CheckStateRole, [this](int row, bool) {
        pos::launch(controller_->changeActivity(rows_->idAt(row)), "switching a delivery man");
    });
    toggle.enabledRole = pos::HeldRows::idleRole;
    table_->setItemDelegateForColumn(DeliveryMenRows::activeColumn,
                                     new pos::ActionCellDelegate({toggle}, table_));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    body->addWidget(table_);
    column->addLayout(body, 1);

    rows_->setMen(controller_->deliveryMen());
    connect(&controller_->deliveryMen, &pos::ObservableBase::changed, this,
            [this] { rows_->setMen(controller_->deliveryMen()); });
}
