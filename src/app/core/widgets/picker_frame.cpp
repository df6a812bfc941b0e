#include "app/core/widgets/picker_frame.h"

#include "app/core/widgets/buttons.h"
#include "platform/ui/overlay.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace pos {

PickerFrame::PickerFrame(QWidget* parent)
    : QWidget(parent) {
    auto* cancel =
        new textButton({.text = QStringLiteral("إلغاء"), .onPressed = [this] { this->cancel(); }});
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* ok = new textButton({.text = QStringLiteral("حسنًا"), .onPressed = [this] { accept(); }});
    ok->setObjectName(QStringLiteral("okButton"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    auto* column = new QVBoxLayout(this);
    column->addLayout(buttons);
}

void PickerFrame::setContent(QWidget* content) {
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, content);
}

void PickerFrame::closeDialog() {
    Overlay::closeContaining(this);
}

void PickerFrame::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return;
    case Qt::Key_Escape:
        cancel();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace pos
