#pragma once

#include "app/core/functions/resend_guard.h"
#include "app/models/order/order_payment.h"
#include "platform/core/input_handles.h"
#include "platform/core/observable.h"

#include <QWidget>
#include <qcoro/qcorotask.h>

class QPushButton;

namespace pos {
class Form;
}

// The body of the close-shift dialog: the cash counted in the drawer and "حفظ", which closes the
// shift on the back-end once and, with its figures, swaps this dialog for the figures dialog.
// When the reply is lost the dialog says the shift may be closed, keeps the amount, and asks
// before the same amount is sent again.
class CloseShift : public QWidget {
    Q_OBJECT
public:
    explicit CloseShift(QWidget* parent = nullptr);

    // "حفظ".
    QCoro::Task<> save();
    bool isSaving() const { return saving_(); }

    pos::TextController inHandController;
    pos::FormKey formKey;

private:
    QCoro::Task<> sendClosing(Number inHand);

    pos::ResendGuard resend_{
        QStringLiteral("قد تكون الوردية قد أُغلقت. تحقق من ذلك لدى المسؤول قبل الإرسال مرة أخرى")};

    pos::Form* form_ = nullptr;
    QPushButton* save_ = nullptr;
    pos::Observable<bool> saving_{false};
};

// The figures of a closed shift.
class CloseShiftPreview : public QWidget {
    Q_OBJECT
public:
    explicit CloseShiftPreview(CloseShiftModel model, QWidget* parent = nullptr);
};

// The figures dialog: "طباعة", which prints the close-shift ticket as often as it is pressed,
// beside the figures.
class CloseShiftPrintPreview : public QWidget {
    Q_OBJECT
public:
    explicit CloseShiftPrintPreview(CloseShiftModel model, QWidget* parent = nullptr);

private:
    CloseShiftModel model_;
};

// Opens the close-shift dialog from the menus.
void openCloseShift();
