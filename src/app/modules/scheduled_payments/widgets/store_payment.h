#pragma once

#include "app/enums/payment_method.h"
#include "app/models/order/order_payment.h"
#include "app/modules/scheduled_payments/scheduled_payments_controller.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class QCheckBox;
class QPushButton;

namespace pos {
class Form;
class formTextField;
template <typename T> class DropDownButtonWidget;
} // namespace pos

// The dialog's own state beside the payment it edits.
struct StorePaymentState {
    // The method the drop-down shows; none when the payment's method is not one the user may
    // choose, which the payment keeps unless another is chosen.
    std::optional<PaymentMethod> paymentMethod;
    bool isPaid = false;
    // The screen may go while its dialog is still up.
    QPointer<ScheduledPaymentsController> controller;
};

// The content of the payment dialog: a new instalment or a listed one, edited field by field and
// saved with "حفظ" once its numbers read as numbers.
class StorePayment : public QWidget {
    Q_OBJECT
public:
    explicit StorePayment(OrderPayment payment, QWidget* parent = nullptr);

    const OrderPayment& payment() const { return payment_; }
    const StorePaymentState& state() const { return state_; }

    pos::formTextField* orderField() const { return orderField_; }
    pos::formTextField* amountField() const { return amountField_; }
    pos::formTextField* referenceField() const { return referenceField_; }
    pos::DropDownButtonWidget<PaymentMethod>* methodBox() const { return methodBox_; }
    QPushButton* dateBox() const { return dateBox_; }
    QCheckBox* paidBox() const { return paidBox_; }
    QPushButton* saveButton() const { return save_; }

private:
    void edited();
    void pickDate();
    void save();

    OrderPayment payment_;
    StorePaymentState state_;
    pos::Form* form_;
    pos::formTextField* orderField_ = nullptr;
    pos::formTextField* amountField_ = nullptr;
    pos::formTextField* referenceField_ = nullptr;
    pos::DropDownButtonWidget<PaymentMethod>* methodBox_ = nullptr;
    QPushButton* dateBox_ = nullptr;
    QCheckBox* paidBox_ = nullptr;
    QPushButton* save_ = nullptr;
};
