#include "app/modules/pickers/widgets/select_client_widget.h"

#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/divider.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/records_model.h"
#include "app/core/widgets/selectable_text_delegate.h"
#include "app/modules/pickers/select_client_controller.h"
#include "app/modules/pickers/widgets/create_client_address.h"
#include "app/modules/pickers/widgets/picker_table.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/overlay_host.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace {

using pickers::kRowHeight;
using pickers::kTableMinimumWidth;
using W = pos::ColumnWidth;

// The buttons share their row with two inputs, down to the narrow layouts' width.
const pos::TextStyle kButtonCaption{15, QFont::Bold, Qt::white};

template <typename T>
pos::DataTable* recordsTable(const pos::Observable<std::vector<T>>& records,
                             pos::TableColumns<T> columns, QObject* owner,
                             const QString& objectName) {
    auto* table = new pos::DataTable({W::medium, W::medium}, kTableMinimumWidth, kRowHeight);
    table->setObjectName(objectName);
    table->setModel(new pos::RecordsModel<T>(records, std::move(columns), owner));
    table->setItemDelegate(new pos::SelectableTextDelegate(table));
    table->setMinimumHeight(kRowHeight * 4);
    return table;
}

} // namespace

SelectClientWidget::SelectClientWidget(std::function<void(const CustomerSearchModel&)> onClient,
                                       std::function<void(const CustomerAddressModel&)> onAddress,
                                       QWidget* parent)
    : QWidget(parent)
    , controller_(new SelectClientController(std::move(onClient), std::move(onAddress), this)) {
    setObjectName(QStringLiteral("selectClient"));
    auto& c = *controller_;

    customersTable_ = recordsTable<CustomerSearchModel>(
        c.customers,
        {{QStringLiteral("الاسم"),
          [](const CustomerSearchModel& m) { return m.fName.value_or(QString()); }},
         {QStringLiteral("رقم الهاتف"),
          [](const CustomerSearchModel& m) { return m.phone.value_or(QString()); }}},
        &c, QStringLiteral("customersTable"));
    addressesTable_ = recordsTable<CustomerAddressModel>(
        c.addresses,
        {{QStringLiteral("العنوان"),
          [](const CustomerAddressModel& m) { return m.address.value_or(QString()); }},
         {QStringLiteral("رقم التواصل"),
          [](const CustomerAddressModel& m) { return m.contactPersonNumber.value_or(QString()); }}},
        &c, QStringLiteral("addressesTable"));
    connect(customersTable_, &QAbstractItemView::clicked, this,
            [&c](const QModelIndex& index) { c.pickCustomer(index.row()); });
    connect(addressesTable_, &QAbstractItemView::clicked, this,
            [&c](const QModelIndex& index) { c.pickAddress(index.row()); });

    auto* column = new QVBoxLayout(this);
    column->setSpacing(10);
    column->addWidget(searchForm());
    column->addWidget(customersTable_, 1);
    column->addWidget(pos::divider());
    column->addWidget(addressesTable_, 1);
    column->addStretch();

    pos::follow({&c.customers, &c.addresses, &c.selectedCustomer, &c.selectedAddress}, this,
                [this] { showPicks(); });
    pos::disableWhile(addCustomer_, c.addingCustomer);
}

QSize SelectClientWidget::sizeHint() const {
    return {900, 600};
}

QWidget* SelectClientWidget::searchForm() {
    auto& c = *controller_;
    auto* form = new pos::Form;
    form->setObjectName(QStringLiteral("clientForm"));

    pos::FormTextFieldOptions phone;
    phone.label = QStringLiteral("رقم الهاتف");
    phone.type = pos::KeyboardType::phone;
    phone.isPhone = true;
    phone.action = [&c](const QString& text) { c.searchByPhone(text); };
    auto* phoneField = new pos::formTextField(phone);
    phoneField->setObjectName(QStringLiteral("phoneField"));

    pos::FormTextFieldOptions name;
    name.label = QStringLiteral("الاسم");
    name.action = [&c](const QString& text) { c.searchByName(text); };
    auto* nameField = new pos::formTextField(name);
    nameField->setObjectName(QStringLiteral("nameField"));

    addCustomer_ =
        new pos::appButton({.caption = QStringLiteral("اضافة جديد"),
                            .onTap = [&c] { pos::launch(c.addCustomer(), "adding a customer"); },
                            .height = 44,
                            .style = kButtonCaption});
    addCustomer_->setObjectName(QStringLiteral("addCustomer"));
    addAddress_ = new pos::appButton({.caption = QStringLiteral("اضافة عنوان جديد"),
                                      .onTap = [this] { openAddressForm(); },
                                      .height = 44,
                                      .style = kButtonCaption});
    addAddress_->setObjectName(QStringLiteral("addAddress"));

    auto* row = new QHBoxLayout(form);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(phoneField, 2, Qt::AlignTop);
    row->addWidget(nameField, 2, Qt::AlignTop);
    row->addWidget(addCustomer_, 1, Qt::AlignTop);
    row->addWidget(addAddress_, 1, Qt::AlignTop);
    c.form.attach([form = QPointer<pos::Form>(form)] { return !form || form->validate(); });
    return form;
}

void SelectClientWidget::showPicks() {
    auto& c = *controller_;
    addAddress_->setVisible(c.selectedCustomer().has_value());
    customersTable_->setVisible(!c.customers().empty());
    addressesTable_->setVisible(!c.addresses().empty());
    customersTable_->setPickedRow(pos::rowWithId(c.customers(), c.selectedCustomer()));
    addressesTable_->setPickedRow(pos::rowWithId(c.addresses(), c.selectedAddress()));
}

void SelectClientWidget::openAddressForm() {
    pos::OverlayHost* host = pos::OverlayHost::instance();
    const auto& customer = controller_->selectedCustomer();
    if (!host || !customer)
        return;
    QPointer<SelectClientController> picker(controller_);
    host->showBottomSheet(new CreateClientAddress(*customer, [picker](const CustomerAddressModel&) {
        if (picker)
            picker->reloadAddresses();
    }));
}
