/*
 * Opens the page of one transaction and builds it around a state object that does the reading. The
 * opening function registers that state with the transaction's id, and the page's constructor
 * finds it, follows its isLoading and starts the read. Each change of isLoading rebuilds
 * everything under the app bar: the indicator, the failure text, or the header and the lines. The
 * buttons act through the state and hold no copy of the transaction.
 */
#include "app/modules/inventory_transaction/widgets/inventory_transaction_details.h"

#include "app/core/constants/colors.h"
#include "app/core/constants/permission_keys.h"
#include "app/core/constants/styles.h"
#include "app/core/functions/permissions.h"
#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/customized_appbar.h"
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/divider.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/progress_indicator.h"
#include "app/core/widgets/selectable_text_delegate.h"
#include "app/core/widgets/white_background.h"
#include "app/modules/inventory_transaction/inventory_transaction_details_state.h"
#include "app/modules/inventory_transaction/transaction_printing.h"
#include "platform/core/list_model.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/core/number_text.h"
#include "platform/core/task_launcher.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

using W = pos::ColumnWidth;
using Line = InventoryTransactionDetailModel;

const QColor kDetailsPrintBlue{0x21, 0x96, 0xF3};

// The page's lines, copied from the state's item when the page is built.
pos::ListModel<Line>* transactionLines(const InventoryTransactionModel& item, QObject* parent) {
    // The seven columns stand in the order of the seven widths in _buildDetailsList, so a change
    // to one list has to be made in the other.
    auto* rows = new pos::ListModel<Line>(
        {{QStringLiteral("المنتج"), &Line::productName},
         {QStringLiteral("الوحدة"), &Line::unitName},
         {QStringLiteral("الكمية"), [](const Line& l) { return pos::decimalText(l.unitQty); }},
         {QStringLiteral("الكمية قبل"), [](const Line& l) { return pos::decimalText(l.qtyStart); }},
         {QStringLiteral("الكمية الموردة"),
          [](const Line& l) { return pos::decimalText(l.qtyAdded); }},
         {QStringLiteral("الكمية المصروفة"),
          [](const Line& l) { return pos::decimalText(l.qtyIssued); }},
         {QStringLiteral("الكمية بعد"), [](const Line& l) { return pos::decimalText(l.qtyEnd); }}},
        parent);
    rows->setRows(item.details);
    return rows;
}

QWidget* pair(const QString& caption, const QString& value, bool bold = false) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    const pos::styles s;
    // The captions share one width so that the values line up.
    auto* shownCaption = new pos::labelStyle(caption, s.normalCustom(pos::greyColor));
    shownCaption->setFixedWidth(130);
    layout->addWidget(shownCaption);
    auto* shown = new pos::labelStyle(value, bold ? s.normalBold : s.normal);
    shown->setObjectName(QStringLiteral("value"));
    // Lets the user select a value with the mouse and copy it, a code for example.
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(shown, 1);
    return row;
}

} // namespace

// The first callback makes the page and the second registers its state. The page looks the state
// up in its constructor, so the registration has to be in place by then. Both capture the id by
// value, as they may run after this function has returned.
void openInventoryTransactionDetails(qint64 id) {
    pos::RouteStack::instance().pushPage(
        [id]() -> QObject* { return new InventoryTransactionDetails(id); },
        [id](pos::Registrar& registrar) {
            registrar.lazyPut<InventoryTransactionDetailsState>([id](const pos::RouteArgument&) {
                return std::make_unique<InventoryTransactionDetailsState>(id);
            });
        });
}

InventoryTransactionDetails::InventoryTransactionDetails(qint64 transactionId)
    : id(transactionId)
    , state_(pos::Registry::find<InventoryTransactionDetailsState>()) {
    setObjectName(QStringLiteral("inventoryTransactionDetails"));
    pos::whiteBackground(this);
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    column_->addWidget(new pos::CustomizedAppbar(true));
    // rebuild adds to column_, so the layout is ready before this line, and the following begins
    // before the read so that its end is not missed.
    pos::follow(state_->isLoading, this, [this] { rebuild(); });
    pos::launch(state_->initData(), "inventory transaction");
}

// deleteLater leaves the old body alive until control returns to the event loop, so it is hidden
// first and does not show beside the new one.
void InventoryTransactionDetails::rebuild() {
    if (body_) {
        body_->hide();
        body_->deleteLater();
    }
    // The old table goes with the old body, so the pointer stays null unless _buildDetailsList
    // sets it again.
    lines_ = nullptr;
    body_ = new QWidget;
    body_->setObjectName(QStringLiteral("transactionBody"));
    auto* inner = new QVBoxLayout(body_);
    inner->setContentsMargins(8, 8, 8, 8);
    // Loading is tested first because the item is empty then too; the other order would show the
    // failure text during the read.
    if (state_->isLoading()) {
        inner->addWidget(new pos::ProgressIndicator, 0, Qt::AlignCenter);
    } else if (!state_->item()) {
        inner->addWidget(new pos::labelStyle(QStringLiteral("تعذر تحميل الحركة"),
                                             pos::styles().normal, {.textAlign = Qt::AlignCenter}),
                         0, Qt::AlignCenter);
    } else {
        inner->addWidget(_header());
        inner->addWidget(pos::divider());
        inner->addWidget(_buildDetailsList(), 1);
    }
    column_->addWidget(body_, 1);
    body_->show();
}

// Needs an item in the state: rebuild calls this only after checking for one. The reference serves
// just to fill the labels, while the print button reads the state's item again when pressed.
QWidget* InventoryTransactionDetails::_header() {
    const InventoryTransactionModel& item = *state_->item();
    auto* header = new QWidget;
    auto* columns = new QHBoxLayout(header);
    columns->setContentsMargins(0, 0, 0, 0);

    auto* pairs = new QVBoxLayout;
    pairs->setSpacing(0);
    // Puts a divider before every row but the first, when the layout is still empty: the six rows
    // below get five dividers.
    const auto add = [pairs](QWidget* row) {
        if (pairs->count())
            pairs->addWidget(pos::divider());
        pairs->addWidget(row);
    };
    add(pair(QStringLiteral("الكود"), item.code));
    add(pair(QStringLiteral("رقم الطباعة"), item.printName));
    add(pair(QStringLiteral("نوع العملية"), invTransactionLabel(item.transType())));
    add(pair(QStringLiteral("العميل"), item.user ? item.user->fName.value_or(QString()) : QString(),
             true));
    add(pair(QStringLiteral("العنوان"), item.billAddress));
    add(pair(QStringLiteral("ملاحظات"), item.notes));
    columns->addLayout(pairs, 1);

    auto* actions = new QHBoxLayout;
    actions->setAlignment(Qt::AlignTop);
    // The state comes from the registry and is not owned by the page, so the buttons test a
    // QPointer before using it.
    QPointer<InventoryTransactionDetailsState> state(state_);
    auto* print = new pos::iconButton({.onTap =
                                           [state] {
                                               if (state && state->item())
                                                   printTransaction(*state->item());
                                           },
                                       .icon = QStringLiteral("print"),
                                       .color = kDetailsPrintBlue});
    print->setObjectName(QStringLiteral("printButton"));
    actions->addWidget(print);
    if (checkPermission({permission::admin})) {
        auto* cancel = new pos::appButton({.caption = QStringLiteral("حذف"),
                                           .onTap =
                                               [state] {
                                                   if (state)
                                                       state->confirmCancel();
                                               },
                                           .color = pos::redColor,
                                           .height = 39,
                                           .icon = QStringLiteral("delete")});
        // At least 84 wide, or more if the button already asks for it: a minimum of 60 becomes 84,
        // one of 100 stays. The fixed policy keeps the layout from stretching the button.
        cancel->setMinimumWidth(std::max(84, cancel->minimumWidth()));
        cancel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        cancel->setObjectName(QStringLiteral("cancelButton"));
        // Follows the state's flag, so the button is off from the sending until the reply has been
        // handled.
        pos::disableWhile(cancel, state_->isCancelling);
        actions->addWidget(cancel);
    }
    columns->addLayout(actions, 1);
    return header;
}

// Like _header, needs an item in the state. The model and the delegate are children of the table,
// so they go with it at the next rebuild.
QWidget* InventoryTransactionDetails::_buildDetailsList() {
    lines_ = new pos::DataTable(
        {W::large, W::small, W::small, W::small, W::small, W::small, W::small}, 600, 40);
    lines_->setObjectName(QStringLiteral("linesTable"));
    lines_->setModel(transactionLines(*state_->item(), lines_));
    // Only the product column gets selectable text.
    lines_->setItemDelegateForColumn(0, new pos::SelectableTextDelegate(lines_));
    return lines_;
}
