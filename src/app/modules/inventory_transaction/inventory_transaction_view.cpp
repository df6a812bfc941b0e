/*
 * Builds the list screen: the filter form above, and below it a stack that shows either the table
 * or a waiting indicator. Presses and picks go to the controller, and the screen is updated from
 * the controller's observables rather than by the widgets that were pressed. The type menu, the
 * two choices and the create button are built from the values of the moment, so each sits in a
 * slot whose content is replaced when those values change. The table's own callbacks look their
 * record up again at the press.
 */
#include "app/modules/inventory_transaction/inventory_transaction_view.h"

#include "app/core/constants/colors.h"
#include "app/core/constants/permission_keys.h"
#include "app/core/functions/permissions.h"
#include "app/core/widgets/action_cell_delegate.h"
#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/date_range_filter.h"
#include "app/core/widgets/menu_picker.h"
#include "app/core/widgets/progress_indicator.h"
#include "app/core/widgets/records_model.h"
#include "app/core/widgets/search_component.h"
#include "app/modules/inventory_transaction/inventory_transaction_controller.h"
#include "app/modules/inventory_transaction/transaction_printing.h"
#include "app/modules/inventory_transaction/widgets/inventory_transaction_details.h"
#include "app/modules/inventory_transaction/widgets/transaction_form_parts.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/number_text.h"
#include "platform/core/task_launcher.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

using W = pos::ColumnWidth;

constexpr int kListRowHeight = 40;
constexpr int kLineHeight = 24;

const QColor kPrintBlue{0x21, 0x96, 0xF3};

// "سكر x 2.0", one line per transaction line.
QString itemsText(const InventoryTransactionModel& record) {
    // A line without a product or a name still gets its entry, as " x 2.0", so the text has one
    // entry for each detail, the count by which fitRows sets the height.
    QStringList lines;
    for (const auto& line : record.details)
        lines << (line.product ? line.product->name.value_or(QString()) : QString()) +
                     QStringLiteral(" x ") + pos::decimalText(line.unitQty);
    return lines.join(QLatin1Char('\n'));
}

// The first five columns give text. The sixth has none and answers only idleRole: false while the
// record's id is held in cancelling, true otherwise. Its callback refers to the controller itself,
// which therefore has to outlive the model.
QAbstractItemModel* recordRows(InventoryTransactionController& c, QObject* parent) {
    using Record = InventoryTransactionModel;
    auto* rows = new pos::RecordsModel<Record>(
        c.records,
        {{QStringLiteral("الكود"), [](const Record& r) { return r.code; }},
         {QStringLiteral("رقم الفاتورة"), [](const Record& r) { return r.printName; }},
         {QStringLiteral("العميل"),
          [](const Record& r) { return r.user ? r.user->fName.value_or(QString()) : QString(); }},
         {QStringLiteral("التاريخ"), [](const Record& r) { return r.date; }},
         {QStringLiteral("العناصر"), itemsText},
         {.roles =
              [&c](const Record& r, int role) {
                  return role == pos::HeldRows::idleRole ? QVariant(!c.cancelling.holds(r.id))
                                                         : QVariant();
              }}},
        parent);
    // The idle role depends on a set outside the records, so the rows also have to follow that set
    // for the cancel icon to change.
    c.cancelling.redraws(rows);
    return rows;
}

} // namespace

// The controller is looked up, not created, and both builders use it at once, so it has to be
// registered before the view is made. The stretch of 1 gives the table the height that the form
// leaves.
InventoryTransactionView::InventoryTransactionView()
    : controller_(pos::Registry::find<InventoryTransactionController>()) {
    setObjectName(QStringLiteral("inventoryTransactionView"));
    QVBoxLayout* body = transaction_form::screenBody(this, 8);
    body->addWidget(_buildFilterForm());
    body->addWidget(_buildItems(), 1);
}

QWidget* InventoryTransactionView::_buildFilterForm() {
    auto& c = *controller_;
    auto* form = new QWidget;
    auto* rows = new QVBoxLayout(form);
    rows->setContentsMargins(0, 0, 0, 0);

    typeSlot_ = transaction_form::slot();
    // The menu is built for one current type, so a change of type replaces the whole menu instead
    // of updating it.
    auto refillType = [this] {
        transaction_form::refill(
            typeSlot_,
            transaction_form::typeMenu(controller_->type(), [this](InvTransactionTypes kind) {
                controller_->setType(kind);
            }));
    };
    // Filled once by hand, so that the menu is there before the type first changes.
    refillType();
    auto* first = new QHBoxLayout;
    first->addStretch(1);
    first->addWidget(typeSlot_);
    rows->addLayout(first);

    auto* second = new QHBoxLayout;
    second->setSpacing(10);
    storeSlot_ = transaction_form::slot();
    refillStores();
    second->addWidget(storeSlot_, 1, Qt::AlignBottom);
    dates_ = pos::searchedDates(controller_);
    second->addWidget(dates_, 2, Qt::AlignBottom);
    client_ =
        new pos::SearchComponent({.hint = QStringLiteral("الحساب"), .onTap = [this] {
                                      // The client may be picked after this screen has gone, so
                                      // the callback tests a QPointer to the controller instead of
                                      // using the view. It only sets the filter; the field's text
                                      // follows from the client observable below. The address
                                      // callback drops what it is given, as the search has no
                                      // address filter.
                                      QPointer<InventoryTransactionController> list(controller_);
                                      transaction_form::pickClient(
                                          [list](const CustomerSearchModel& client) {
                                              if (list)
                                                  list->setClient(client);
                                              return true;
                                          },
                                          [](const CustomerAddressModel&) { return true; });
                                  }});
    second->addWidget(client_, 1, Qt::AlignBottom);
    clientTypeSlot_ = transaction_form::slot();
    refillClientTypes();
    second->addWidget(clientTypeSlot_, 1, Qt::AlignBottom);
    rows->addLayout(second);

    auto* third = new QHBoxLayout;
    third->addStretch(1);
    auto* search = new pos::appButton(
        {.caption = QStringLiteral("بحث"),
         .onTap = [this] { pos::launch(controller_->getRecords(), "transaction search"); },
         .color = pos::secondaryColor,
         .height = 39,
         .width = 112,
         .icon = QStringLiteral("search")});
    search->setObjectName(QStringLiteral("searchButton"));
    // The same flag switches the stack to the indicator, so a second search cannot be started from
    // this button while one is running.
    pos::disableWhile(search, controller_->isLoading);
    third->addWidget(search);
    createSlot_ = transaction_form::slot();
    refillCreate();
    third->addWidget(createSlot_);
    rows->addLayout(third);

    using transaction_form::onAnyChange;
    // The create button depends on the type through canCreate, so both slots are refilled:
    // choosing the point of sale takes the button away, and choosing another kind brings it back.
    onAnyChange(this, {&c.type}, [this, refillType] {
        refillType();
        refillCreate();
    });
    // The list arrives from a read that can end after the form is built, and the choice takes both
    // values when it is made. A change of either one therefore rebuilds it.
    onAnyChange(this, {&c.stores, &c.selectedStore}, [this] { refillStores(); });
    onAnyChange(this, {&c.clientTypes, &c.selectedClientType}, [this] { refillClientTypes(); });
    // The only place that writes the field's text after it is built, so a client set from
    // elsewhere shows here too; no client clears the text.
    connect(&c.client, &pos::ObservableBase::changed, this, [this] {
        const auto& client = controller_->client();
        client_->setText(client ? client->text : std::nullopt);
    });
    return form;
}

// Each refill makes a new widget, so the width limit has to be set again every time.
void InventoryTransactionView::refillStores() {
    auto* choice = transaction_form::refillChoice(
        storeSlot_, QStringLiteral("storeChoice"), QStringLiteral("المخزن"), controller_->stores(),
        controller_->selectedStore(),
        [this](const MasterCodeModel& picked) { controller_->setStore(picked); });
    choice->setMaximumWidth(224);
}

// The callback takes an optional, unlike the store's: "الكل" stands for no client type and reaches
// the controller as an empty value. masterChoice only builds the widget, so naming it and putting
// it in the slot are done here.
void InventoryTransactionView::refillClientTypes() {
    auto* choice = transaction_form::masterChoice(
        QStringLiteral("نوع العميل"), controller_->clientTypes(), controller_->selectedClientType(),
        [this](const std::optional<MasterCodeModel>& type) { controller_->setClientType(type); },
        QStringLiteral("الكل"));
    choice->setObjectName(QStringLiteral("clientTypeChoice"));
    transaction_form::refill(clientTypeSlot_, choice);
}

// The holder goes into the slot even when it is empty. That way a kind that cannot be created
// still replaces the previous content, and the old button does not stay behind.
void InventoryTransactionView::refillCreate() {
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    if (controller_->canCreate()) {
        auto* create = new pos::appButton({.caption = QStringLiteral("انشاء"),
                                           .onTap = [this] { controller_->openCreate(); },
                                           .height = 39,
                                           .width = 112,
                                           .icon = QStringLiteral("add")});
        create->setObjectName(QStringLiteral("createButton"));
        layout->addWidget(create);
    }
    transaction_form::refill(createSlot_, holder);
}

QWidget* InventoryTransactionView::_buildItems() {
    auto& c = *controller_;
    // The six widths follow the column order of recordRows, and the delegates below address
    // columns 0 and 5 by number, so a column added or moved there has to be matched here.
    table_ = new pos::DataTable({W::small, W::small, W::medium, W::small, W::large, W::small}, 600,
                                kListRowHeight);
    table_->setObjectName(QStringLiteral("transactionsTable"));
    table_->setModel(recordRows(c, table_));
    QPointer<InventoryTransactionController> list(controller_);
    // Finds the record when the button is pressed and returns a copy. The rows may have changed
    // since the cell was drawn: if a search leaves 4 records, row 7 gives nothing and the press is
    // ignored. A negative row is refused before the cast, which would turn it into a huge index.
    auto recordAt = [list](int row) -> std::optional<InventoryTransactionModel> {
        if (!list || row < 0 || size_t(row) >= list->records().size())
            return std::nullopt;
        return list->records()[size_t(row)];
    };
    table_->setItemDelegateForColumn(
        0, new pos::ActionCellDelegate(
               {pos::CellPart::textButton({},
                                          [recordAt](int row) {
                                              if (auto r = recordAt(row))
                                                  openInventoryTransactionDetails(r->id);
                                          })},
               table_));
    // Collected first and then moved into the delegate as a whole: cancel for an administrator
    // only, then print for everyone.
    std::vector<pos::CellPart> actions;
    // Who is signed in does not change while the screen is open.
    if (checkPermission({permission::admin})) {
        auto askToCancel = [list, recordAt](int row) {
            if (auto r = recordAt(row); r && list)
                list->confirmDelete(*r);
        };
        pos::CellPart cancel =
            pos::CellPart::iconButton(QStringLiteral("remove_circle"), pos::redColor, askToCancel);
        // The cell reads this role from the model's last column, which is how a record being
        // cancelled turns its own icon off without touching the other rows.
        cancel.enabledRole = pos::HeldRows::idleRole;
        actions.push_back(cancel);
    }
    actions.push_back(
        pos::CellPart::iconButton(QStringLiteral("print"), kPrintBlue, [recordAt](int row) {
            if (auto r = recordAt(row))
                printTransaction(*r);
        }));
    table_->setItemDelegateForColumn(5, new pos::ActionCellDelegate(std::move(actions), table_));
    connect(&c.records, &pos::ObservableBase::changed, this, &InventoryTransactionView::fitRows);

    items_ = new QStackedWidget;
    // The order of adding fixes the indices used below: the table is 0, the indicator 1. The table
    // is hidden rather than rebuilt during a search, so after a failed one the earlier rows are
    // simply shown again.
    items_->addWidget(table_);
    auto* waiting = new QWidget;
    auto* centre = new QVBoxLayout(waiting);
    centre->addWidget(new pos::ProgressIndicator, 0, Qt::AlignCenter);
    items_->addWidget(waiting);
    connect(&c.isLoading, &pos::ObservableBase::changed, this,
            [this] { items_->setCurrentIndex(controller_->isLoading() ? 1 : 0); });
    return items_;
}

// A row is as tall as its list of lines.
void InventoryTransactionView::fitRows() {
    // One detail needs 1 * 24 + 12 = 36, so the minimum of 40 applies; three need 3 * 24 + 12 =
    // 84. The heights belong to row positions, not to records, so all of them are set again
    // whenever the records change.
    const auto& rows = controller_->records();
    for (size_t row = 0; row < rows.size(); ++row)
        table_->setRowHeight(
            int(row), std::max(kListRowHeight, int(rows[row].details.size()) * kLineHeight + 12));
}
