#include "app/modules/call_center/call_center_view.h"

#include "app/core/widgets/bar_screen.h"
#include "app/core/widgets/floating_button.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/narrow_follower.h"
#include "app/core/widgets/order_card_grid.h"
#include "app/core/widgets/progress_indicator.h"
#include "app/modules/call_center/call_center_controller.h"
#include "platform/core/navigation/registry.h"

#include <QListWidget>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kMargin = 10;
constexpr int kWideColumns = 3;

QWidget* centredIndicator() {
    auto* loading = new QWidget;
    auto* centre = new QVBoxLayout(loading);
    centre->addWidget(new pos::ProgressIndicator, 0, Qt::AlignCenter);
    return loading;
}

} // namespace

CallCenterView::CallCenterView()
    : controller_(pos::Registry::find<CallCenterController>())
    , searchPanel_(new QWidget)
    , field_(new pos::formTextField(
          {.label = QStringLiteral("العميل"),
           .action = [this](const QString& text) { controller_->searchTextChanged(text); },
           .required = false}))
    , hits_(new QListWidget)
    , ordersPanel_(new QStackedWidget)
    , cards_(new pos::OrderCardGrid(kWideColumns)) {
    setObjectName(QStringLiteral("callCenterView"));
    QVBoxLayout* column = pos::barScreen(this);
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    row->setSpacing(kMargin);
    column->addWidget(body, 1);

    auto* search = new QVBoxLayout(searchPanel_);
    search->setContentsMargins(0, 0, 0, 0);
    search->addWidget(field_);
    hits_->setObjectName(QStringLiteral("customerHits"));
    hits_->setFrameShape(QFrame::NoFrame);
    search->addWidget(hits_, 1);
    row->addWidget(searchPanel_, 1);

    ordersPanel_->addWidget(centredIndicator());
    ordersPanel_->addWidget(cards_);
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
    connect(&controller_->isLoading, &pos::ObservableBase::changed, this,
            &CallCenterView::showOrdersPanel);
    connect(&controller_->selectedCustomer, &pos::ObservableBase::changed, this,
            [this] { arrange(narrow_->isNarrow()); });
    narrow_ = new pos::NarrowFollower(this, [this](bool narrow) { arrange(narrow); });
    showHits();
    cards_->setOrders(controller_->orders());
    showOrdersPanel();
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

void CallCenterView::showOrdersPanel() {
    ordersPanel_->setCurrentIndex(controller_->isLoading() ? 0 : 1);
}

// Narrow, the search and the cards take turns: the cards while a customer is chosen.
void CallCenterView::arrange(bool narrow) {
    cards_->setColumns(narrow ? 1 : kWideColumns);
    const bool chosen = controller_->selectedCustomer().has_value();
    searchPanel_->setVisible(!narrow || !chosen);
    ordersPanel_->setVisible(!narrow || chosen);
    clear_->setVisible(narrow && chosen);
}
