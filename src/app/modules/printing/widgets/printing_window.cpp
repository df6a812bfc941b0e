#include "app/modules/printing/widgets/printing_window.h"

#include "app/core/functions/permissions.h"
#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/default_alert.h"
#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/progress_indicator.h"
#include "app/core/widgets/screen_layout.h"
#include "app/modules/printing/printing_window_controller.h"
#include "app/modules/printing/widgets/order_preview.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/overlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kHeight = 560;
// The buttons' column at most; a window that has no room for it beside the preview narrows it
// to its captions' width.
constexpr int kButtonsWidth = 320;
// The icon beside the note and the margins around it.
constexpr int kNoteIndent = 60;

// Past an active, uncollected order only an admin may print, and nobody while nobody is signed in.
bool receiptAvailable(const Order& order) {
    try {
        return order.isClientReceiptAvailable();
    } catch (const std::exception&) {
        return false;
    }
}

// `width`: the least width the note may be laid out in.
QWidget* note(int width) {
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel;
    icon->setPixmap(pos::materialIcon(QStringLiteral("info"), pos::mainColor).pixmap(24, 24));
    layout->addWidget(icon, 0, Qt::AlignTop);
    auto* text =
        new pos::labelStyle(QStringLiteral("في حالة طباعة فاتورة العميل فإن الطلب سيعتبر تم "
                                           "تنفيذه وسيختفي من على الشاشة"),
                            pos::styles{}.normalCustom(Qt::black, QFont::Normal));
    // A wrapping label under-reports its height inside a column: it is given the height it
    // takes at its least width.
    text->setMinimumHeight(text->heightForWidth(width - kNoteIndent));
    layout->addWidget(text, 1);
    return box;
}

} // namespace

PrintingWindow::PrintingWindow(int orderId, QWidget* parent)
    : QWidget(parent)
    , controller_(new PrintingWindowController(orderId, this))
    , layout_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("printingWindow"));
    setProperty("orderId", orderId);
    setFixedHeight(kHeight);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->addWidget(new pos::ProgressIndicator, 0, Qt::AlignCenter);
    connect(&controller_->order, &pos::ObservableBase::changed, this, &PrintingWindow::render);
    connect(controller_, &PrintingWindowController::finished, this,
            [this] { pos::Overlay::closeContaining(this); });
    pos::launch(controller_->getOrderDetails(), "printing window order");
}

void PrintingWindow::render() {
    const std::optional<Order>& order = controller_->order();
    if (!order)
        return;
    while (QLayoutItem* item = layout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    body_ = new QWidget;
    // Two equal halves from the right; a narrow window stacks them.
    auto* halves =
        new QBoxLayout(pos::isMobile() ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, body_);
    halves->setContentsMargins(0, 0, 0, 0);
    halves->addWidget(new OrderPreview(*order), 1);
    if (receiptAvailable(*order))
        halves->addWidget(buttons(), 0, Qt::AlignHCenter);
    else if (!pos::isMobile())
        halves->addStretch(1);
    layout_->addWidget(body_);
    halves_ = halves;
    besideWidth_ = halves->minimumSize().width();
    fitHalves();
}

void PrintingWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitHalves();
}

// A window a little wider than the narrow width may still have no room for the preview beside
// the buttons: they go under it, as in a narrow window, rather than over its edge.
void PrintingWindow::fitHalves() {
    if (!halves_ || pos::isMobile())
        return;
    halves_->setDirection(width() >= besideWidth_ ? QBoxLayout::LeftToRight
                                                  : QBoxLayout::TopToBottom);
}

QWidget* PrintingWindow::buttons() {
    auto* box = new QWidget;
    box->setMaximumWidth(kButtonsWidth);
    auto* column = new QVBoxLayout(box);
    // Centred on the height of its half; under the preview of a narrow window, as short as it
    // can be.
    const bool beside = !pos::isMobile();
    if (beside)
        column->addStretch();
    QList<QPushButton*> presses;
    PrintingWindowController* controller = controller_;
    if (isResetaurant()) {
        auto* kitchen = new pos::appButton(
            {.caption = QStringLiteral("طباعة فاتورة المطعم"), .onTap = [controller] {
                 pos::launch(controller->printKitchenInvoice(), "kitchen ticket");
             }});
        kitchen->setObjectName(QStringLiteral("kitchenButton"));
        column->addWidget(kitchen);
        column->addSpacing(56);
        presses << kitchen;
    }
    auto* client = new pos::appButton(
        {.caption = QStringLiteral("طباعة فاتورة العميل"), .onTap = [controller] {
             pos::launch(controller->printClientInvoice(), "client receipt");
         }});
    client->setObjectName(QStringLiteral("clientButton"));
    column->addWidget(client);
    presses << client;
    column->addSpacing(10);
    column->addWidget(note(std::min(box->minimumSizeHint().width(), kButtonsWidth)));
    if (beside)
        column->addStretch();

    for (QPushButton* press : presses)
        pos::disableWhile(press, controller->isPrinting);
    return box;
}

void showPrintingWindow(int orderId) {
    showDefaultAlert(new PrintingWindow(orderId));
}
