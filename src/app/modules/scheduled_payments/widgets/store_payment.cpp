/*
 * Builds the payment dialog and keeps its edits. The dialog owns a copy of the payment; every
 * input handler writes into that copy and then calls edited(), which passes the whole payment to
 * the controller. Saving validates the text fields and launches the controller's storePayment with
 * the same copy. The controller comes from the registry and is held by a guarded pointer, so the
 * handlers that run later check it before use.
 */
#include "app/modules/scheduled_payments/widgets/store_payment.h"

#include "app/core/constants/styles.h"
#include "app/core/functions/dates.h"
#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/date_picker.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/label.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/task_launcher.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kDialogWidth = 420;

} // namespace

// The payment is moved into payment_ first, so the body reads the member and not the emptied
// parameter. The controller must be registered by the time the dialog is built, because the save
// button is tied to its isSaving.
StorePayment::StorePayment(OrderPayment payment, QWidget* parent)
    : QWidget(parent)
    , payment_(std::move(payment))
    , form_(new pos::Form) {
    setObjectName(QStringLiteral("storePayment"));
    setMinimumWidth(kDialogWidth);
    const std::vector<PaymentMethod> offered = ScheduledPaymentsController::offeredMethods();
    const PaymentMethod stored = paymentMethodFromWire(payment_.paymentMethod);
    // Only the choice shown depends on this test. payment_ itself is left alone, so opening the
    // dialog does not change the stored method.
    if (std::find(offered.begin(), offered.end(), stored) != offered.end())
        state_.paymentMethod = stored;
    state_.isPaid = payment_.paymentStatus == QLatin1String("paid");
    state_.controller = pos::Registry::find<ScheduledPaymentsController>();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    column->addWidget(new pos::labelStyle(QStringLiteral("عملية دفع"), pos::styles{}.title,
                                          {.textAlign = Qt::AlignCenter}));

    // form_ was made without a parent and gets one when it joins the column. The three text fields
    // go inside it, since save() validates form_; the method, the date and the paid box stay
    // outside.
    auto* fields = new QVBoxLayout(form_);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(12);
    orderField_ = new pos::formTextField({.label = QStringLiteral("رقم الطلب"),
                                          .initialValue = QString::number(payment_.orderId),
                                          .type = pos::KeyboardType::number,
                                          .number = pos::NumberKind::whole,
                                          .onNumber = [this](const Number& number) {
                                              // The order number is stored as an integer, while
                                              // the amount below is kept as the Number it was read
                                              // as.
                                              payment_.orderId = number.toInteger();
                                              edited();
                                          }});
    orderField_->setObjectName(QStringLiteral("orderField"));
    amountField_ = new pos::formTextField({.label = QStringLiteral("المبلغ"),
                                           .initialValue = payment_.amount.text(),
                                           .type = pos::KeyboardType::number,
                                           .number = pos::NumberKind::decimal,
                                           .onNumber = [this](const Number& number) {
                                               payment_.amount = number;
                                               edited();
                                           }});
    amountField_->setObjectName(QStringLiteral("amountField"));
    referenceField_ =
        new pos::formTextField({.label = QStringLiteral("كود الدفع"),
                                .initialValue = payment_.transactionRef.value_or(QString()),
                                .action =
                                    [this](const QString& text) {
                                        // From the first edit on, the reference holds a value even
                                        // if the user clears the field: an empty text, not the
                                        // absent value it may have started with.
                                        payment_.transactionRef = text;
                                        edited();
                                    },
                                .required = false});
    referenceField_->setObjectName(QStringLiteral("referenceField"));
    fields->addWidget(orderField_);
    fields->addWidget(amountField_);
    fields->addWidget(referenceField_);
    column->addWidget(form_);

    std::vector<pos::DropDownItem<PaymentMethod>> items;
    for (PaymentMethod method : offered)
        items.push_back({method, PaymentMethodExtension::label(method)});
    methodBox_ = new pos::DropDownButtonWidget<PaymentMethod>(
        {.value = state_.paymentMethod,
         .items = std::move(items),
         .onChanged =
             [this](const PaymentMethod& method) {
                 // The choice is written twice: as the enum for the dialog's state, and as wire
                 // text in the payment that gets saved.
                 state_.paymentMethod = method;
                 payment_.paymentMethod = PaymentMethodExtension::paymentMethod(method);
                 edited();
             },
         .caption = QStringLiteral("وسيلة الدفع")});
    methodBox_->setObjectName(QStringLiteral("methodBox"));
    column->addWidget(methodBox_);

    dateBox_ = new QPushButton(payment_.date);
    dateBox_->setObjectName(QStringLiteral("dateBox"));
    dateBox_->setFixedHeight(42);
    dateBox_->setStyleSheet(QStringLiteral("QPushButton{background:white;border:1px solid #DDDDDD;"
                                           "border-radius:5px;color:black}"));
    connect(dateBox_, &QPushButton::clicked, this, &StorePayment::pickDate);
    column->addWidget(dateBox_);

    paidBox_ = new QCheckBox(QStringLiteral("تم الدفع"));
    paidBox_->setObjectName(QStringLiteral("paidBox"));
    // Ticked before the handler is connected, so filling the box does not count as an edit. A
    // status that is neither "paid" nor "unpaid" therefore survives until the user toggles the
    // box.
    paidBox_->setChecked(state_.isPaid);
    connect(paidBox_, &QCheckBox::toggled, this, [this](bool paid) {
        state_.isPaid = paid;
        payment_.paymentStatus = paid ? QStringLiteral("paid") : QStringLiteral("unpaid");
        edited();
    });
    column->addWidget(paidBox_);

    save_ = new pos::appButton({.caption = QStringLiteral("حفظ"),
                                .onTap = [this] { save(); },
                                .height = 44,
                                .style = pos::styles{}.normalCustom(Qt::white)});
    save_->setObjectName(QStringLiteral("saveButton"));
    column->addWidget(save_);
    // Keeps the button disabled while a save runs; save() tests the same flag itself.
    pos::disableWhile(save_, state_.controller->isSaving);
}

// Passes on the complete payment, not just the changed field, so the controller needs no knowledge
// of which input was used. Once the controller is gone, the edit stays in the dialog's copy alone.
void StorePayment::edited() {
    if (state_.controller)
        state_.controller->keepEdits(payment_);
}

void StorePayment::pickDate() {
    // The picker needs the controller's clock, so without a controller there is no date to start
    // from.
    if (!state_.controller)
        return;
    // The dialog is the context of this connection, so if it is destroyed while the picker is open
    // the callback does not run on a dead object.
    QCoro::connect(pos::pickDate(state_.controller->clock()), this, [this](QDateTime picked) {
        // The button shows the very text that was stored, so the two stay the same.
        payment_.date = pos::getDate(picked);
        dateBox_->setText(payment_.date);
        edited();
    });
}

void StorePayment::save() {
    // The order matters: the pointer is tested before it is used, and validation comes last, so
    // the fields are not checked when nothing could be saved anyway.
    if (!state_.controller || state_.controller->isSaving() || !form_->validate())
        return;
    pos::launch(state_.controller->storePayment(payment_), "saving a payment");
}
