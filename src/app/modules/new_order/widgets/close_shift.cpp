/*
 * Takes the counted drawer cash, closes the shift with it and shows the figures that come back.
 * save() checks the form, reads the amount and asks resend_ whether to hold it back; sendClosing()
 * does the sending, called straight from save() or from the closure handed to resend_. Both of
 * them and the button share saving_, so one closing is on its way at a time. A closing that
 * succeeds replaces this dialog with a CloseShiftPrintPreview, which keeps the model for printing
 * and shows its figures through a CloseShiftPreview.
 */
#include "app/modules/new_order/widgets/close_shift.h"

#include "app/core/constants/styles.h"
#include "app/core/functions/number_input.h"
#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/default_alert.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/label.h"
#include "app/data/online/data_parser.h"
#include "app/modules/printing/invoice_printer.h"
#include "app/services/session/signed_in_state.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/overlay.h"

#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QPointer>
#include <QVBoxLayout>

namespace {

Q_LOGGING_CATEGORY(lcCloseShift, "pos.close_shift")

} // namespace

CloseShift::CloseShift(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("closeShift"));
    auto* column = new QVBoxLayout(this);
    form_ = new pos::Form;
    auto* formColumn = new QVBoxLayout(form_);
    formColumn->setContentsMargins(0, 0, 0, 0);
    formColumn->addWidget(
        new pos::labelStyle(QStringLiteral("معاك كام في الدرج؟"), pos::styles().subtitle));
    pos::FormTextFieldOptions options;
    options.label = QStringLiteral("اكتب هنا");
    options.controller = &inHandController;
    options.type = pos::KeyboardType::number;
    options.number = pos::NumberKind::decimal;
    options.required = true;
    auto* input = new pos::formTextField(options);
    input->setObjectName(QStringLiteral("inHand"));
    formColumn->addWidget(input);
    column->addWidget(form_);
    // The key's check holds a guarded pointer, which turns null when the form is deleted; the
    // check then passes instead of touching a dead widget.
    QPointer<pos::Form> validated(form_);
    formKey.attach([validated] { return !validated || validated->validate(); });

    save_ = new pos::appButton({.caption = QStringLiteral("حفظ"),
                                .onTap = [this] { pos::launch(save(), "closing the shift"); },
                                .height = 45});
    save_->setObjectName(QStringLiteral("saveShift"));
    pos::disableWhile(save_, saving_);
    column->addWidget(save_);
    setMinimumWidth(360);
}

QCoro::Task<> CloseShift::save() {
    // One closing per press: a second press while the first is on its way would close twice.
    if (saving_() || !formKey.validate())
        co_return;
    // Text that passed the form's check can still fail to read as a number, and then nothing is
    // sent. The amount is read once here, so later typing cannot change what goes out.
    const std::optional<Number> inHand = pos::readNumberInput(inHandController.text());
    if (!inHand)
        co_return;
    QPointer<CloseShift> guard(this);
    const auto resend = [guard, amount = *inHand] {
        if (guard)
            pos::launch(guard->sendClosing(amount), "closing the shift again");
    };
    // The amount's text is the key by which a repeat is recognised. ended() in sendClosing() must
    // get the same text form, or the same amount would look like a new one. When held back, only
    // the closure can still send it.
    if (resend_.holdsBack(inHand->text().toUtf8(), resend))
        co_return;
    co_await sendClosing(*inHand);
}

// The resend closure comes here without passing save(), so the check for a closing already on its
// way is made again.
QCoro::Task<> CloseShift::sendClosing(Number inHand) {
    if (saving_())
        co_return;
    QPointer<CloseShift> guard(this);
    saving_.set(true);
    std::optional<CloseShiftModel> closed;
    std::optional<pos::FailureKind> failure;
    try {
        closed = co_await DataParser().closeShift(inHand);
    } catch (const std::exception& error) {
        qCWarning(lcCloseShift) << "the shift was not closed:" << error.what();
        failure = pos::failureKind(error);
    }
    // The dialog may have been destroyed during the wait. Up to this check only locals are
    // touched; members may be used after it.
    if (!guard)
        co_return;
    saving_.set(false);
    // A refusal ends without a message and keeps the dialog for another try; a lost reply says
    // the shift may be closed.
    resend_.ended(inHand.text().toUtf8(), failure);
    if (!closed)
        co_return;
    // After this call only the local result is read, so the figures dialog does not need this
    // widget to be still there.
    pos::Overlay::closeContaining(this);
    showDefaultAlert(new CloseShiftPrintPreview(*closed));
}

CloseShiftPreview::CloseShiftPreview(CloseShiftModel model, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("closeShiftPreview"));
    setMinimumWidth(340);
    auto* column = new QVBoxLayout(this);
    const pos::styles s;
    // The owner's name; an employee's shift names nobody.
    QString cashier;
    // With nobody signed in, or no vendor profile, the name stays empty and the line shows its
    // caption alone.
    const SignedInState* signedIn = SignedInState::tryCurrent();
    if (signedIn && signedIn->vendorProfile())
        cashier = signedIn->vendorProfile()->name();
    const QStringList lines{QStringLiteral("الكاشير: ") + cashier,
                            QStringLiteral("موجود في الدرج: ") + model.inHand.text(),
                            QStringLiteral("اجمالي الطلبات: ") + model.total.text(),
                            QStringLiteral("مبلغ التسوية: ") + model.settlement.text()};
    for (const QString& line : lines) {
        auto* shown = new pos::labelStyle(line, s.subtitle);
        shown->setObjectName(QStringLiteral("shiftFigure"));
        column->addWidget(shown);
    }
}

CloseShiftPrintPreview::CloseShiftPrintPreview(CloseShiftModel model, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model)) {
    setObjectName(QStringLiteral("closeShiftPrintPreview"));
    setMinimumWidth(720);
    auto* row = new QHBoxLayout(this);
    auto* printHalf = new QVBoxLayout;
    auto* print = new pos::appButton({.caption = QStringLiteral("طباعة"),
                                      .onTap =
                                          [this] {
                                              pos::launch(InvoicePrinter().printCloseShift(model_),
                                                          "the close-shift ticket");
                                          },
                                      .height = 45,
                                      .icon = QStringLiteral("print")});
    print->setObjectName(QStringLiteral("printShift"));
    printHalf->addStretch(1);
    printHalf->addWidget(print, 0, Qt::AlignCenter);
    printHalf->addStretch(1);
    row->addLayout(printHalf, 1);
    // Reads the member, because the constructor's parameter was already moved from in the
    // initialiser list.
    row->addWidget(new CloseShiftPreview(model_), 1);
}

void openCloseShift() {
    showDefaultAlert(new CloseShift);
}
