#include "app/core/widgets/form_dialog.h"

#include "app/core/constants/colors.h"
#include "app/core/functions/save_request.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/divider.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/progress_indicator.h"
#include "app/core/widgets/sizer.h"
#include "platform/ui/overlay.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace pos {
namespace {

constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 44;

} // namespace

FormDialog::FormDialog(FormDialogOptions options, QWidget* parent)
    : QWidget(parent)
    , width_(options.width)
    , pages_(new QStackedLayout(this))
    , form_(new Form) {
    setObjectName(QStringLiteral("formDialog"));
    // The inputs cut their border behind their captions with the window colour, which has to be
    // the card's; inside the card's style sheet only a rule of their own sets it.
    setStyleSheet(QStringLiteral("pos--formTextField{background:white}"));
    auto* waiting = new QWidget;
    auto* centred = new QVBoxLayout(waiting);
    centred->addWidget(new ProgressIndicator, 0, Qt::AlignCenter);
    pages_->addWidget(waiting);

    auto* column = new QVBoxLayout(form_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (!options.title.isEmpty()) {
        auto* title = new labelStyle(options.title, styles{}.subtitle);
        title->setObjectName(QStringLiteral("title"));
        column->addWidget(title);
        column->addWidget(new sizer);
        column->addWidget(divider());
        column->addWidget(new sizer);
    }
    rows_ = new QVBoxLayout;
    rows_->setSpacing(10);
    column->addLayout(rows_);
    column->addWidget(new sizer);
    column->addWidget(divider());
    column->addWidget(new sizer);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    save_ = new appButton({.caption = QStringLiteral("حفظ"),
                           .onTap = options.onSave,
                           .height = kButtonHeight,
                           .width = kButtonWidth});
    save_->setObjectName(QStringLiteral("saveButton"));
    buttons->addWidget(save_);
    buttons->addWidget(new appButton({.caption = QStringLiteral("الغاء"),
                                      .onTap = [this] { Overlay::closeContaining(this); },
                                      .color = redColor,
                                      .height = kButtonHeight,
                                      .width = kButtonWidth}));
    column->addLayout(buttons);
    pages_->addWidget(form_);

    if (Observable<bool>* loading = options.isLoading)
        follow(*loading, this, [this](bool waiting) { pages_->setCurrentIndex(waiting ? 0 : 1); });
    else
        pages_->setCurrentIndex(1);
    if (SaveRequest* saving = options.saving)
        disableWhile(save_, saving->isSaving);
    // A form that is gone passes nothing: no request leaves unchecked.
    if (options.formKey)
        options.formKey->attach(
            [form = QPointer<Form>(form_)] { return form && form->validate(); });
}

void FormDialog::addRow(QWidget* row) {
    rows_->addWidget(row);
}

void FormDialog::closeThen(const std::function<void()>& next) {
    Overlay::closeContaining(this);
    if (next)
        next();
}

QSize FormDialog::sizeHint() const {
    QSize size = QWidget::sizeHint();
    if (width_)
        size.setWidth(*width_);
    else if (window() != this)
        size.setWidth(window()->width() * 2 / 3);
    return size;
}

// Two thirds of the window follow the window as it is resized.
void FormDialog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (width_ || window() == this || watchedWindow_ == window())
        return;
    watchedWindow_ = window();
    watchedWindow_->installEventFilter(this);
    updateGeometry();
}

bool FormDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedWindow_ && event->type() == QEvent::Resize)
        updateGeometry();
    return QWidget::eventFilter(watched, event);
}

} // namespace pos
