#pragma once

#include "app/models/order/order_payment.h"
#include "platform/core/input_handles.h"

#include <QWidget>
#include <qcoro/qcorotask.h>

class HomeController;
class QPushButton;

namespace pos {
class Form;
}

// The body of the close-shift dialog: the cash counted in the drawer and "حفظ", which closes the
// shift on the back-end once and, with its figures, swaps this dialog for the figures dialog.
class CloseShift : public QWidget {
    Q_OBJECT
public:
    explicit CloseShift(QWidget* parent = nullptr);

    QCoro::Task<> save();
    bool isSaving() const { return saving_; }

    pos::TextController inHandController;
    pos::FormKey formKey;

private:
    void setSaving(bool saving);

    pos::Form* form_ = nullptr;
    QPushButton* save_ = nullptr;
    bool saving_ = false;
};

// The figures of a closed shift.
class CloseShiftPreview : public QWidget {
    Q_OBJECT
public:
    CloseShiftPreview(CloseShiftModel model, HomeController* home, QWidget* parent = nullptr);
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
