#include "app/modules/sales_return/sales_return_view.h"

#include "app/core/constants/colors.h"
#include "app/core/constants/styles.h"
#include "app/core/functions/line_columns.h"
#include "app/core/widgets/action_cell_delegate.h"
#include "app/core/widgets/bar_screen.h"
#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/records_model.h"
#include "app/core/widgets/selectable_text_delegate.h"
#include "app/modules/sales_return/sales_return_controller.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/core/number_text.h"
#include "platform/core/task_launcher.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

using W = pos::ColumnWidth;

constexpr int kSalesReturnRowHeight = 44;
constexpr int kSalesReturnRemoveColumn = 6;

QAbstractItemModel* salesReturnRows(SalesReturnController& c, QObject* parent) {
    pos::TableColumns<ReturnLine> columns{
        {QStringLiteral("المنتج"),
         [](const ReturnLine& l) { return l->meal.name.value_or(QString()); }},
        {QStringLiteral("المخزن"), [](const ReturnLine& l) { return l->meal.availableQty.text(); }},
        {QStringLiteral("الكمية"), [](const ReturnLine& l) { return l->quantity.text(); }}};
    for (pos::TableColumn<ReturnLine>& priced : pricedLineColumns())
        columns.push_back(std::move(priced));
    columns.push_back({QStringLiteral("العملية")});
    return new pos::RecordsModel<ReturnLine>(c.returnLines, std::move(columns), parent);
}

} // namespace

SalesReturnView::SalesReturnView()
    : controller_(pos::Registry::find<SalesReturnController>()) {
    setObjectName(QStringLiteral("salesReturnView"));
    QVBoxLayout* body = pos::barScreen(this);
    body->setContentsMargins(10, 10, 10, 10);
    body->addWidget(serialForm());
    body->addWidget(_buildLinesTable(), 1);
    body->addWidget(bottomRow());
}

QWidget* SalesReturnView::serialForm() {
    auto& c = *controller_;
    auto* form = new pos::Form;
    auto* row = new QHBoxLayout(form);
    row->setContentsMargins(0, 0, 0, 0);
    QPointer<SalesReturnController> screen(controller_);
    pos::FormTextFieldOptions options;
    options.label = QStringLiteral("سيريال الفاتورة");
    options.controller = &c.serialController;
    options.required = true;
    options.onConfirm = [screen](const QString&) {
        if (screen)
            pos::launch(screen->getOrderDetails(), "the order to return");
    };
    auto* serial = new pos::formTextField(options);
    serial->setObjectName(QStringLiteral("serialField"));
    row->addWidget(serial, 1, Qt::AlignBottom);
    auto* search = pos::searchButton([screen] {
        if (screen)
            pos::launch(screen->getOrderDetails(), "the order to return");
    });
    search->setObjectName(QStringLiteral("searchOrder"));
    pos::disableWhile(search, c.isSearching);
    row->addWidget(search, 0, Qt::AlignBottom);
    QPointer<pos::Form> validated(form);
    c.serialFormKey.attach([validated] { return !validated || validated->validate(); });
    return form;
}

QWidget* SalesReturnView::_buildLinesTable() {
    auto& c = *controller_;
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    table_ =
        new pos::DataTable({W::large, W::small, W::small, W::small, W::small, W::small, W::small},
                           600, kSalesReturnRowHeight);
    table_->setObjectName(QStringLiteral("returnLinesTable"));
    table_->useGreenHeading();
    table_->setModel(salesReturnRows(c, table_));
    table_->setItemDelegateForColumn(0, new pos::SelectableTextDelegate(table_));
    QPointer<SalesReturnController> screen(controller_);
    const auto lineAt = [screen](int row) -> ReturnLine {
        if (!screen || row < 0 || size_t(row) >= screen->returnLines().size())
            return nullptr;
        return screen->returnLines().at(size_t(row));
    };
    table_->setItemDelegateForColumn(
        kSalesReturnRemoveColumn,
        new pos::ActionCellDelegate(
            {pos::CellPart::iconButton(QStringLiteral("delete"), pos::redColor,
                                       [screen, lineAt](int row) {
                                           if (const ReturnLine line = lineAt(row))
                                               screen->removeItem(line);
                                       })},
            table_));
    connect(table_, &QAbstractItemView::clicked, this, [this, lineAt](const QModelIndex& index) {
        if (index.column() == kSalesReturnRemoveColumn)
            return;
        if (const ReturnLine line = lineAt(index.row()))
            controller_->pickLine(line);
    });
    column->addWidget(table_, 1);

    quantityRow_ = new QWidget;
    auto* quantityLayout = new QHBoxLayout(quantityRow_);
    quantityLayout->setContentsMargins(0, 0, 0, 0);
    pos::FormTextFieldOptions options;
    options.label = QStringLiteral("الكمية");
    options.controller = &c.quantityController;
    options.focusNode = &c.quantityFocus;
    options.type = pos::KeyboardType::number;
    options.number = pos::NumberKind::decimal;
    options.required = false;
    const auto apply = [screen] {
        if (screen)
            screen->changeQty(screen->selectedLine(), screen->quantityController.text());
    };
    options.onConfirm = [apply](const QString&) { apply(); };
    auto* quantity = new pos::formTextField(options);
    quantity->setObjectName(QStringLiteral("returnQuantity"));
    quantity->setFixedWidth(240);
    quantityLayout->addWidget(quantity);
    auto* check = new pos::iconButton(
        {.onTap = apply, .icon = QStringLiteral("check"), .color = pos::mainColor});
    check->setObjectName(QStringLiteral("applyQuantity"));
    quantityLayout->addWidget(check);
    quantityLayout->addStretch(1);
    column->addWidget(quantityRow_);
    pos::follow({&c.selectedLine, &c.returnLines}, this, [this] { showPicked(); });
    showPicked();
    return holder;
}

void SalesReturnView::showPicked() {
    const std::optional<int> row =
        pos::rowOfShared(controller_->returnLines(), controller_->selectedLine());
    table_->setPickedRow(row);
    quantityRow_->setVisible(row.has_value());
}

QWidget* SalesReturnView::bottomRow() {
    auto& c = *controller_;
    const pos::styles s;
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    totalQty_ = new pos::labelStyle({}, s.normalBold);
    totalQty_->setObjectName(QStringLiteral("returnedQuantity"));
    totalPrice_ = new pos::labelStyle({}, s.normalBold);
    totalPrice_->setObjectName(QStringLiteral("returnedAmount"));
    row->addWidget(totalQty_);
    row->addSpacing(40);
    row->addWidget(totalPrice_);
    row->addStretch(1);
    QPointer<SalesReturnController> screen(controller_);
    auto* confirm = new pos::appButton({.caption = QStringLiteral("تأكيد"),
                                        .onTap =
                                            [screen] {
                                                if (screen)
                                                    screen->confirmReturn();
                                            },
                                        .height = 45,
                                        .width = 140});
    confirm->setObjectName(QStringLiteral("confirmReturn"));
    pos::disableWhile(confirm, c.isPlacing);
    row->addWidget(confirm);
    auto* back = new pos::appButton({.caption = QStringLiteral("رجوع"),
                                     .onTap = [] { pos::RouteStack::instance().back(); },
                                     .color = pos::redColor,
                                     .height = 45,
                                     .width = 140});
    back->setObjectName(QStringLiteral("leaveReturn"));
    row->addWidget(back);
    connect(controller_, &SalesReturnController::updated, this, [this] { showTotals(); });
    pos::follow(c.returnLines, this, [this] { showTotals(); });
    showTotals();
    return holder;
}

void SalesReturnView::showTotals() {
    totalQty_->setText(QStringLiteral("الكمية المستردة: ") + controller_->totalQty().text());
    totalPrice_->setText(QStringLiteral("المبلغ المسترد: ") +
                         pos::decimalText(controller_->totalPrice()));
}
