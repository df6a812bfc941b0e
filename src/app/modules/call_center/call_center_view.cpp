#include "app/modules/call_center/call_center_view.h"

#include "app/core/widgets/bar_screen.h"
#include "app/core/widgets/floating_button.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/loading_switch.h"
#include "app/core/widgets/narrow_follower.h"
#include "app/core/widgets/order_card_grid.h"
#include "app/modules/call_center/call_center_controller.h"
#include "platform/core/navigation/registry.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace {

constexpr int kCallCenterMargin = 10;
constexpr int kCallCenterWideColumns = 3;

} // namespace

CallCenterView::CallCenterView()
    : controller_(pos::Registry::find<CallCenterController>())
    , searchPanel_(new QWidget)
    , field_(new pos::formTextField(
          {.label = QStringLiteral("العميل"),
           .action = [this](const QString& text) { controller_->searchTextChanged(text); },
           .required = false}))
    , hits_(new QListWidget)
    , cards_(new pos::OrderCardGrid(kCallCenterWideColumns))
    , ordersPanel_(new pos::LoadingSwitch(cards_, controller_->isLoading)) {
    setObjectName(QStringLiteral("callCenterView"));
    QVBoxLayout* column = pos::barScreen(this);
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(kCallCenterMargin, kCallCenterMargin, kCallCenterMargin,
                            kCallCenterMargin);
    row->setSpacing(kCallCenterMargin);
    column->addWidget(body, 1);

    auto* search = new QVBoxLayout(searchPanel_);
    search->setContentsMargins(0, 0, 0, 0);
    search->addWidget(field_);
    hits_->setObjectName(QStringLiteral("customerHits"));
    hits_->setFrameShape(QFrame::NoFrame);
    search->addWidget(hits_, 1);
    row->addWidget(searchPanel_, 1);

    row->addWidget(ordersPanel_, 3);
    clear_ = new pos::FloatingButton(
        QStringLiteral("clear"), [this] { controller_->clearSelection(); }, ordersPanel_);
    clear_->setObjectName(QStringLiteral("clearCustomer"));

    connect(hits_, &QListWidget::clicked, this, [this](const QModelIndex& index) {
        const auto& customers = controller_->customers();
        if (index.row() >= 0 && index.row() < int(customers.size()))
            controller_->selectCustomer(customers[size_t(index.row())]);
    });
    connect(&controller_->customers, &pos::ObservableBase::changed, this,
            &CallCenterView::showHits);
    connect(&controller_->orders, &pos::ObservableBase::changed, this,
            [this] { cards_->setOrders(controller_->orders()); });
    connect(&controller_->selectedCustomer, &pos::ObservableBase::changed, this,
            [this] { arrange(narrow_->isNarrow()); });
    narrow_ = new pos::NarrowFollower(this, [this](bool narrow) { arrange(narrow); });
    showHits();
    cards_->setOrders(controller_->orders());
    arrange(narrow_->isNarrow());
}

QWidget* CallCenterView::clearButton() const {
    return clear_;
}

void CallCenterView::showHits() {
    hits_->clear();
    for (const CustomerSearchModel& customer : controller_->customers())
        hits_->addItem(customer.text.value_or(QString()));
}

// Narrow, the search and the cards take turns: the cards while a customer is chosen.
void CallCenterView::arrange(bool narrow) {
    cards_->setColumns(narrow ? 1 : kCallCenterWideColumns);
    const bool chosen = controller_->selectedCustomer().has_value();
    searchPanel_->setVisible(!narrow || !chosen);
    ordersPanel_->setVisible(!narrow || chosen);
    clear_->setVisible(narrow && chosen);
}
