/*
 * Edits the order type, takes a new client's number and name, and lists the controller's customers
 * for choosing. Input goes straight to the controller, and the widgets redraw from its values, so
 * this class keeps no copy of the choice. A press on a list entry calls selectCustomer(), and a
 * change of the customers or of the selected one runs showCustomers(), which builds the list
 * again.
 */
#include "app/modules/new_order/widgets/customer_selection.h"

#include "app/core/constants/permission_keys.h"
#include "app/core/constants/styles.h"
#include "app/core/functions/permissions.h"
#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/divider.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/label.h"
#include "app/modules/new_order/new_order_controller.h"
#include "app/modules/new_order/widgets/till_choices.h"
#include "platform/core/task_launcher.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

CustomerSelection::CustomerSelection(NewOrderController& controller, QWidget* parent)
    : QWidget(parent)
    , controller_(controller) {
    setObjectName(QStringLiteral("customerSelection"));
    auto& c = controller_;
    auto* column = new QVBoxLayout(this);

    auto* type = new pos::DropDownButtonWidget<OrderTypes>(
        {.value = c.orderType(),
         .items = tillOrderTypeItems(),
         .onChanged = [&c](const OrderTypes& chosen) { c.orderType.set(chosen); },
         .caption = QStringLiteral("نوع الطلب")});
    type->setObjectName(QStringLiteral("orderType"));
    // The other half of the binding: onChanged writes the cashier's choice to the controller, and
    // this shows a type that was set elsewhere.
    pos::follow(c.orderType, type, [type](OrderTypes shown) { type->setValue(shown); });
    column->addWidget(type);
    column->addWidget(pos::divider());

    auto* form = new pos::Form;
    auto* formRow = new QHBoxLayout(form);
    formRow->setContentsMargins(0, 0, 0, 0);
    // Each edit is passed on to the controller as it is typed, and confirming the number moves the
    // focus to the name.
    auto* phone = new pos::formTextField(
        {.label = QStringLiteral("رقم العميل"),
         .action = [&c](const QString& text) { c.typeCustomerPhone(text); },
         .onConfirm = [&c](const QString&) { c.customerNameFocus.requestFocus(); },
         .focusNode = &c.customerPhoneFocus,
         .type = pos::KeyboardType::phone,
         .isPhone = true});
    phone->setObjectName(QStringLiteral("customerPhone"));
    auto* name =
        new pos::formTextField({.label = QStringLiteral("اسم العميل"),
                                .action = [&c](const QString& text) { c.newCustomerName = text; },
                                .focusNode = &c.customerNameFocus});
    name->setObjectName(QStringLiteral("customerName"));
    auto* add =
        new pos::appButton({.onTap = [&c] { pos::launch(c.addCustomer(), "adding a client"); },
                            .height = 44,
                            .width = 56,
                            .icon = QStringLiteral("add")});
    add->setObjectName(QStringLiteral("addCustomer"));
    pos::disableWhile(add, c.isAddingCustomer);
    formRow->addWidget(phone, 1, Qt::AlignTop);
    formRow->addWidget(name, 1, Qt::AlignTop);
    formRow->addWidget(add, 0, Qt::AlignTop);
    // The key belongs to the controller and the form to this widget, so the check goes through a
    // guarded pointer and passes when the form is gone.
    c.customerFormKey.attach(
        [form = QPointer<pos::Form>(form)] { return !form || form->validate(); });
    // Empties the controller's key with the form, so that no check for a deleted form stays behind
    // in it.
    connect(form, &QObject::destroyed, this, [&c] { c.customerFormKey.detach(); });
    column->addWidget(form);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* listHost = new QWidget;
    list_ = new QVBoxLayout(listHost);
    // Keeps a short list at the top instead of spreading its entries over the whole height.
    list_->setAlignment(Qt::AlignTop);
    scroll->setWidget(listHost);
    column->addWidget(scroll, 1);

    pos::follow({&c.customers, &c.selectedCustomer}, this, [this] { showCustomers(); });
    // The number is what the cashier types first.
    QTimer::singleShot(0, this, [&c] { c.customerPhoneFocus.requestFocus(); });
}

// Rebuilds the list from nothing. takeAt() gives up the layout item but does not delete the
// entry's widget, so both are deleted; without the first delete the old buttons would stay on the
// panel.
void CustomerSelection::showCustomers() {
    while (QLayoutItem* item = list_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto& c = controller_;
    // 0 stands for "no client chosen", also when the chosen client has no id. With 0 no entry is
    // marked; with 12 only entries whose id is 12 turn green, and a client without an id never
    // matches.
    const qint64 chosen =
        c.selectedCustomer() && c.selectedCustomer()->id ? *c.selectedCustomer()->id : 0;
    for (const CustomerSearchModel& client : c.customers()) {
        auto* entry = new QPushButton(client.text.value_or(QString()));
        entry->setObjectName(QStringLiteral("customerEntry"));
        entry->setFlat(true);
        entry->setCursor(Qt::PointingHandCursor);
        const bool isChosen = chosen && client.id == chosen;
        // The style mirrors the alignment in a right-to-left window: "left" is the line's start.
        entry->setStyleSheet(
            QStringLiteral("QPushButton { text-align: left; padding: 10px; border-radius: 6px;"
                           " background: %1; color: %2; }")
                .arg(isChosen ? pos::greenColor.name() : QStringLiteral("#F2F2F2"),
                     isChosen ? QStringLiteral("white") : QStringLiteral("black")));
        entry->setProperty("chosen", isChosen);
        // The handler holds its own copy of the client, since the controller's list may have
        // changed by the time of the press. The timer hangs on the panel rather than on the
        // button, which the rebuild deletes.
        connect(entry, &QPushButton::clicked, this, [this, client] {
            // Choosing rebuilds this list: leave the button's own handler first.
            QTimer::singleShot(0, this, [this, client] { controller_.selectCustomer(client); });
        });
        list_->addWidget(entry);
    }
}
