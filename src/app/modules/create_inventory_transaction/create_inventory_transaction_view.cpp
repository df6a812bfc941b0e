/*
 * Builds the new-transaction screen as a header, a line form, a table of lines and a totals bar,
 * stacked over a controller found in the registry. User actions call the controller, its
 * observables change, and the functions registered through onAnyChange bring the affected part up
 * to date. Parts whose content varies, such as the menus and save buttons, sit in slots that the
 * refill methods fill anew. A slot must therefore exist before its first refill, which the
 * builders call themselves so that the screen starts with the controller's current state.
 */
#include "app/modules/create_inventory_transaction/create_inventory_transaction_view.h"

#include "app/core/constants/colors.h"
#include "app/core/constants/styles.h"
#include "app/core/widgets/action_cell_delegate.h"
#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/flow_layout.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/menu_picker.h"
#include "app/core/widgets/records_model.h"
#include "app/core/widgets/search_component.h"
#include "app/core/widgets/selectable_text_delegate.h"
#include "app/modules/create_inventory_transaction/create_inventory_transaction_controller.h"
#include "app/modules/inventory_transaction/widgets/transaction_form_parts.h"
#include "app/modules/pickers/widgets/search_products_widget.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/number_text.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/overlay_host.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using W = pos::ColumnWidth;
using Line = InventoryTransactionDetailModel;

constexpr int kFormRowHeight = 40;

// Each column pairs a heading with a member or a function that gives its text; the last has no
// heading and no text, as it holds the remove icon. The order must match the widths and the column
// numbers used in _buildDetailsWidget.
QAbstractItemModel* lineRows(CreateInventoryTransactionController& c, QObject* parent) {
    return new pos::RecordsModel<Line>(
        c.details,
        {{QStringLiteral("المنتج"), &Line::productName},
         {QStringLiteral("الوحدة"), &Line::unitName},
         {QStringLiteral("الكمية"), [](const Line& l) { return pos::decimalText(l.unitQty); }},
         {QStringLiteral("السعر"), [](const Line& l) { return l.cost.text(); }},
         {QStringLiteral("سعر/القطعة"),
          [](const Line& l) {
              // A unit size of 0 gives no piece cost, and the cell then stays blank.
              const auto piece = perPieceCost(l);
              return piece ? pos::decimalText(*piece) : QString();
          }},
         {QStringLiteral("الإجمالي"), [](const Line& l) { return pos::decimalText(lineTotal(l)); }},
         {QString()}},
        parent);
}

// The layout is created without a parent; the caller has to add it to another layout or set it on
// a widget, which then owns it.
QHBoxLayout* row() {
    auto* layout = new QHBoxLayout;
    layout->setSpacing(10);
    return layout;
}

pos::formTextField* field(const QString& label, pos::TextController* controller, bool required,
                          std::function<void(const QString&)> action = {},
                          std::optional<QString> initial = std::nullopt) {
    pos::FormTextFieldOptions options;
    options.label = label;
    options.controller = controller;
    options.required = required;
    options.action = std::move(action);
    options.initialValue = std::move(initial);
    // Having a controller is what makes a field numeric. The print number and notes pass nullptr,
    // stay free text and report through the action instead.
    if (controller) {
        options.type = pos::KeyboardType::number;
        options.number = pos::NumberKind::decimal;
    }
    return new pos::formTextField(options);
}

} // namespace

// The controller is looked up and not created here, so it must be registered before the view is
// built. The builders below use it at once.
CreateInventoryTransactionView::CreateInventoryTransactionView()
    : controller_(pos::Registry::find<CreateInventoryTransactionController>()) {
    setObjectName(QStringLiteral("createInventoryTransactionView"));
    QVBoxLayout* body = transaction_form::screenBody(this, 10);
    body->addWidget(_buildHeaderForm());
    body->addWidget(_buildCreateDetailForm());
    // Only the table has a stretch factor, so it takes the spare height while the other parts keep
    // theirs.
    body->addWidget(_buildDetailsWidget(), 1);
    body->addWidget(_buildTotalWidget());
}

QWidget* CreateInventoryTransactionView::_buildHeaderForm() {
    auto& c = *controller_;
    auto* form = new QWidget;
    auto* rows = new QVBoxLayout(form);
    rows->setContentsMargins(0, 0, 0, 0);

    typeSlot_ = transaction_form::slot();
    refillType();
    auto* first = row();
    // The stretch comes before the menu and so pushes it to the far end of the row.
    first->addStretch(1);
    first->addWidget(typeSlot_);
    rows->addLayout(first);

    // Side by side, sharing the row, while they fit the window; the others on the next line.
    auto* second = new QWidget;
    auto* secondLine = new pos::FlowLayout(second, 10);
    secondLine->setItemsOnLineBottom(true);
    secondLine->setLinesFilled(true);
    // The controller's printName is a plain member and not an observable, so nothing refills this
    // field later. Its text is set once from the held value and then changes by typing; the reset
    // after a save leaves both alone. The notes field below works the same way.
    auto* printName = field(
        QStringLiteral("رقم الفاتورة"), nullptr, false,
        [this](const QString& text) { controller_->setPrintName(text); }, c.printName);
    printName->setObjectName(QStringLiteral("printNameField"));
    secondLine->addWidget(printName);
    branchSlot_ = transaction_form::slot();
    clientSlot_ = transaction_form::slot();
    storeSlot_ = transaction_form::slot();
    clientTypeSlot_ = transaction_form::slot();
    // The four places are added while still empty, which fixes their order on the line; later
    // refills change only what is inside them.
    for (QWidget* place : {branchSlot_, clientSlot_, storeSlot_, clientTypeSlot_})
        secondLine->addWidget(place);
    refillBranches();
    refillClient();
    refillStores();
    refillClientTypes();
    rows->addWidget(second);

    auto* notes = field(
        QStringLiteral("الملاحظات"), nullptr, false,
        [this](const QString& text) { controller_->setNotes(text); }, c.notes);
    notes->setObjectName(QStringLiteral("notesField"));
    rows->addWidget(notes);

    using transaction_form::onAnyChange;
    // Each registration names the observables its refill depends on. The client box follows the
    // type because showsClient does, and the store menu follows the branch because branchStores
    // does. A refill that starts to read another observable needs it added to its list, or the
    // part will show old data.
    onAnyChange(this, {&c.type}, [this] { refillType(); });
    onAnyChange(this, {&c.type, &c.client}, [this] { refillClient(); });
    onAnyChange(this, {&c.branches, &c.selectedBranch}, [this] { refillBranches(); });
    onAnyChange(this, {&c.stores, &c.selectedBranch, &c.selectedStore}, [this] { refillStores(); });
    onAnyChange(this, {&c.clientTypes, &c.selectedClientType}, [this] { refillClientTypes(); });
    return form;
}

// A pick in the menu only calls setType; the change of type then leads back here, and the menu is
// built again with the new kind.
void CreateInventoryTransactionView::refillType() {
    transaction_form::refill(typeSlot_, transaction_form::typeMenu(
                                            controller_->type(), [this](InvTransactionTypes kind) {
                                                controller_->setType(kind);
                                            }));
}

void CreateInventoryTransactionView::refillBranches() {
    std::vector<pos::DropDownItem<RestaurantModel>> items;
    // A branch without a name is still listed, with an empty caption.
    for (const RestaurantModel& branch : controller_->branches())
        items.push_back({branch, branch.name.value_or(QString())});
    // The choice shown is the controller's, so the branch that getData chooses after loading
    // appears here without a pick by the user.
    auto* choice = new pos::DropDownButtonWidget<RestaurantModel>(
        {.value = controller_->selectedBranch(),
         .items = std::move(items),
         .onChanged = [this](const RestaurantModel& branch) { controller_->setBranch(branch); },
         .caption = QStringLiteral("الفرع")});
    choice->setObjectName(QStringLiteral("branchChoice"));
    transaction_form::refill(branchSlot_, choice);
}

void CreateInventoryTransactionView::refillClient() {
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    // The holder goes into the slot even when it is empty. For damage and recouncile, that is what
    // takes away the box left from the kind before.
    if (controller_->showsClient()) {
        // The picker's callbacks can run after this form has closed, so they capture a guarded
        // pointer to the controller and neither this nor a plain pointer.
        QPointer<CreateInventoryTransactionController> form(controller_);
        const auto& client = controller_->client();
        auto* box = new pos::SearchComponent({.text = client ? client->text : std::nullopt,
                                              .hint = QStringLiteral("العميل"),
                                              .onTap = [form] {
                                                  transaction_form::pickClient(
                                                      [form](const CustomerSearchModel& picked) {
                                                          if (form)
                                                              form->setClient(picked);
                                                          return false;
                                                      },
                                                      [form](const CustomerAddressModel& picked) {
                                                          if (form)
                                                              form->setAddress(picked);
                                                          return true;
                                                      });
                                              }});
        layout->addWidget(box);
    }
    transaction_form::refill(clientSlot_, holder);
}

// Offers the stores of the chosen branch and not the whole list, so the menu has no entries until
// a branch is chosen. When setBranch drops a store that no longer fits, the change of
// selectedStore leads here and the menu shows no choice.
void CreateInventoryTransactionView::refillStores() {
    transaction_form::refillChoice(
        storeSlot_, QStringLiteral("storeChoice"), QStringLiteral("المخزن"),
        controller_->branchStores(), controller_->selectedStore(),
        [this](const MasterCodeModel& picked) { controller_->setStore(picked); });
}

// Also runs when getData chooses the first type after a load, so the menu follows a choice the
// user did not make.
void CreateInventoryTransactionView::refillClientTypes() {
    transaction_form::refillChoice(
        clientTypeSlot_, QStringLiteral("clientTypeChoice"), QStringLiteral("نوع الحساب"),
        controller_->clientTypes(), controller_->selectedClientType(),
        [this](const MasterCodeModel& picked) { controller_->setClientType(picked); });
}

QWidget* CreateInventoryTransactionView::_buildCreateDetailForm() {
    auto& c = *controller_;
    auto* form = new pos::Form;
    form->setObjectName(QStringLiteral("lineForm"));
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    auto* line = row();
    // The box does not set the product itself: a tap opens the product sheet, and the picked name
    // comes back through the change of selectedMeal.
    product_ = new pos::SearchComponent(
        {.hint = QStringLiteral("المنتج"), .onTap = [this] { openProducts(); }});
    line->addWidget(product_, 1, Qt::AlignBottom);
    unitSlot_ = transaction_form::slot();
    // The menu starts without entries while no product is chosen, as productUnits gives an empty
    // list then.
    refillUnits();
    line->addWidget(unitSlot_, 1, Qt::AlignBottom);
    // The field shares the controller's text handle, so pickLine can fill it and addItemToDetails
    // can read and clear it without knowing the widget.
    auto* quantity = field(QStringLiteral("الكمية"), &c.quantityController, true);
    quantity->setObjectName(QStringLiteral("quantityField"));
    line->addWidget(quantity, 1, Qt::AlignBottom);
    auto* cost = field(QStringLiteral("التكلفة"), &c.costController, true);
    cost->setObjectName(QStringLiteral("costField"));
    line->addWidget(cost, 1, Qt::AlignBottom);
    column->addLayout(line);
    auto* buttons = row();
    buttons->addStretch(1);
    auto* add = new pos::appButton({.caption = QStringLiteral("اضافة"),
                                    .onTap = [this] { controller_->addItemToDetails(); },
                                    .height = 39,
                                    .icon = QStringLiteral("add")});
    // The button is 112 wide, or wider when its own minimum asks for more; a minimum of 130, say,
    // stays 130.
    add->setMinimumWidth(std::max(112, add->minimumWidth()));
    add->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    add->setObjectName(QStringLiteral("addButton"));
    buttons->addWidget(add);
    column->addLayout(buttons);

    QPointer<pos::Form> validated(form);
    // The controller can hold on to this check after the form widget is gone. The guarded pointer
    // is then null and the check passes, instead of calling a deleted form.
    c.lineFormKey.attach([validated] { return !validated || validated->validate(); });
    // The unit menu depends on the product, so both are renewed together. When addItemToDetails
    // clears the product, this also empties the box and the menu.
    auto showProduct = [this] {
        const auto& meal = controller_->selectedMeal();
        product_->setText(meal ? meal->name : std::nullopt);
        refillUnits();
    };
    connect(&c.selectedMeal, &pos::ObservableBase::changed, this, showProduct);
    // The units are the last list to load. Watching them gives a product picked before that its
    // unit choices as soon as they arrive.
    transaction_form::onAnyChange(this, {&c.units, &c.selectedUnit}, [this] { refillUnits(); });
    return form;
}

void CreateInventoryTransactionView::refillUnits() {
    transaction_form::refillChoice(
        unitSlot_, QStringLiteral("unitChoice"), QStringLiteral("الوحدة"),
        controller_->productUnits(), controller_->selectedUnit(),
        [this](const MasterCodeModel& picked) { controller_->setUnit(picked); });
}

void CreateInventoryTransactionView::openProducts() {
    // Without a host there is nowhere to show the sheet, and the tap does nothing.
    pos::OverlayHost* host = pos::OverlayHost::instance();
    if (!host)
        return;
    // The sheet is shown by the host and not by this view, so it can still be open when the form
    // closes; a pick is then dropped.
    QPointer<CreateInventoryTransactionController> form(controller_);
    host->showBottomSheet(new SearchProductsWidget(
        [form](const MealModel& meal) {
            if (form)
                form->pickProduct(meal);
        },
        true));
}

QWidget* CreateInventoryTransactionView::_buildDetailsWidget() {
    auto& c = *controller_;
    // Seven widths for the seven columns of lineRows, in the same order; a column added there
    // needs its width here.
    table_ =
        new pos::DataTable({W::large, W::medium, W::small, W::small, W::small, W::small, W::small},
                           600, kFormRowHeight);
    table_->setObjectName(QStringLiteral("linesTable"));
    // A Qt view does not take ownership of its model or its delegates, so the table is also passed
    // as their parent and they are deleted with it.
    table_->setModel(lineRows(c, table_));
    table_->setItemDelegateForColumn(0, new pos::SelectableTextDelegate(table_));
    QPointer<CreateInventoryTransactionController> form(controller_);
    // Columns count from 0, so 6 is the last one, without a heading. The click handler below tests
    // the same number, and both must change when a column is added before it.
    table_->setItemDelegateForColumn(
        6, new pos::ActionCellDelegate(
               {pos::CellPart::iconButton(QStringLiteral("remove_circle"), pos::redColor,
                                          [form](int row) {
                                              if (form)
                                                  form->remoteDetailItem(row);
                                          })},
               table_));
    connect(table_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // The remove column is left out, or one press on the icon would both remove a line and
        // pick a row for editing.
        if (index.column() != 6)
            controller_->pickLine(index.row());
    });
    auto showPicked = [this] { table_->setPickedRow(controller_->editedLine()); };
    // The lines are watched as well as the mark, because adding or removing a line changes which
    // rows the table shows under it.
    transaction_form::onAnyChange(this, {&c.editedLine, &c.details}, showPicked);
    return table_;
}

// The totals, then the review tick and the save buttons; on a narrow window the second group
// moves under the first.
QWidget* CreateInventoryTransactionView::_buildTotalWidget() {
    auto& c = *controller_;
    auto* totals = new QWidget;
    auto* flow = new pos::FlowLayout(totals, 10);
    flow->setContentsMargins(0, 0, 0, 0);
    const pos::styles s;
    auto* figures = new QWidget;
    auto* figuresRow = row();
    figuresRow->setContentsMargins(0, 0, 0, 0);
    figures->setLayout(figuresRow);
    // The three labels start empty and get their text from showTotals, which is also what renews
    // them later.
    count_ = new pos::labelStyle({}, s.normal);
    count_->setObjectName(QStringLiteral("lineCount"));
    items_ = new pos::labelStyle({}, s.normal);
    items_->setObjectName(QStringLiteral("totalItems"));
    cost_ = new pos::labelStyle({}, s.normal);
    cost_->setObjectName(QStringLiteral("totalCost"));
    for (QLabel* shown : {count_, items_, cost_})
        figuresRow->addWidget(transaction_form::greyBox(shown));
    flow->addWidget(figures);

    auto* actions = new QWidget;
    auto* actionsRow = row();
    actionsRow->setContentsMargins(0, 0, 0, 0);
    actions->setLayout(actionsRow);
    reviewed_ = new QCheckBox(QStringLiteral("تمت المراجعة"));
    reviewed_->setObjectName(QStringLiteral("reviewedBox"));
    // The tick is stored in the controller, whose change runs showTotals; that renews the colour
    // of the save buttons.
    connect(reviewed_, &QCheckBox::toggled, this,
            [this](bool checked) { controller_->setReviewed(checked); });
    actionsRow->addWidget(reviewed_);
    saveSlot_ = transaction_form::slot();
    actionsRow->addWidget(saveSlot_);
    flow->addWidget(actions);
    // Comes after the labels, the tick and the save slot are made, since it writes to all of them.
    showTotals();
    // Watching isSaving has the buttons built again both when a save starts and when it ends.
    transaction_form::onAnyChange(this, {&c.details, &c.isReviewed, &c.isSaving},
                                  [this] { showTotals(); });
    return totals;
}

void CreateInventoryTransactionView::showTotals() {
    auto& c = *controller_;
    // This counts lines, while the next figure sums their quantities: two lines of 3 and 4 pieces
    // show 2 and 7.
    count_->setText(QStringLiteral("عدد العناصر: ") + QString::number(c.details().size()));
    items_->setText(QStringLiteral("اجمالي المنتجات: ") + c.totalItems().text());
    cost_->setText(QStringLiteral("اجمالي التكلفة: ") + c.totalCost().text());
    // Setting the tick from the controller's value must not emit toggled, which would call
    // setReviewed from within an update. This path is how the tick disappears after a successful
    // save has reset the form.
    const QSignalBlocker quiet(reviewed_);
    reviewed_->setChecked(c.isReviewed());
    refillSaveButtons();
}

// Full green once there are lines and the tick, dimmed otherwise; live in both states, held
// while a save waits.
void CreateInventoryTransactionView::refillSaveButtons() {
    QColor green = pos::mainColor;
    // Readiness shows in the colour alone; the checks that can refuse a save are in store().
    if (!controller_->isReadyToSave())
        green.setAlphaF(0.7);
    // A press launches the save as a task and returns at once. The outcome reaches this view only
    // through the observables that send changes, such as isSaving and details.
    auto saveButton = [this, green](const QString& caption, int width, bool print) {
        auto* button = new pos::appButton(
            {.caption = caption,
             .onTap = [this,
                       print] { pos::launch(controller_->store(print), "saving a transaction"); },
             .color = green,
             .height = 39,
             .icon = QStringLiteral("save")});
        // At least as wide as asked, and as wide as the caption needs.
        button->setMinimumWidth(std::max(width, button->minimumWidth()));
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // store() returns early while isSaving is set too, so the held button is not the only bar
        // to a second post.
        pos::disableWhile(button, controller_->isSaving);
        return button;
    };
    auto* buttons = new QWidget;
    auto* layout = row();
    layout->setContentsMargins(0, 0, 0, 0);
    buttons->setLayout(layout);
    // Both members point to the newest pair of buttons. Each refill builds new ones for the slot,
    // so a pointer read before a refill must not be used after it.
    save_ = saveButton(QStringLiteral("حفظ"), 84, false);
    save_->setObjectName(QStringLiteral("saveButton"));
    saveAndPrint_ = saveButton(QStringLiteral("حفظ وطباعة"), 112, true);
    saveAndPrint_->setObjectName(QStringLiteral("saveAndPrintButton"));
    layout->addWidget(save_);
    layout->addWidget(saveAndPrint_);
    transaction_form::refill(saveSlot_, buttons);
}
