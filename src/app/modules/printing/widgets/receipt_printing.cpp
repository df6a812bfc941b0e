#include "app/modules/printing/widgets/receipt_printing.h"

#include "app/core/widgets/customized_appbar.h"
#include "app/core/widgets/progress_indicator.h"
#include "app/data/config/settings.h"
#include "app/services/auth/auto_sign_in.h"
#include "app/services/session/signed_in_state.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/core/task_launcher.h"
#include "platform/core/url_opener.h"

#include <QLoggingCategory>
#include <QVBoxLayout>

namespace {

Q_LOGGING_CATEGORY(lcReceiptPage, "pos.printing.receipt")

// Runs apart from the page, which goes before the sign-in ends.
QCoro::Task<> openInvoicePage(int orderId, quint64 entry) {
    const QUrl address(Settings::website() + QStringLiteral("invoice?order_id=") +
                       QString::number(orderId));
    if (!pos::UrlOpener::instance()->openUrl(address))
        qCWarning(lcReceiptPage) << "the invoice page of the order" << orderId << "did not open";
    pos::RouteStack& stack = pos::RouteStack::instance();
    if (stack.top() && stack.top()->id() == entry)
        stack.back();
    co_await autoSignIn();
}

} // namespace

ReceiptPrinting::ReceiptPrinting(int orderId, QWidget* parent)
    : QWidget(parent)
    , orderId(orderId) {
    setObjectName(QStringLiteral("receiptPrinting"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (SignedInState::tryCurrent())
        layout->addWidget(new pos::CustomizedAppbar(true));
    layout->addWidget(new pos::ProgressIndicator, 1, Qt::AlignCenter);
}

void showReceiptPrinting(int orderId) {
    pos::RouteStack& stack = pos::RouteStack::instance();
    stack.pushPage([orderId]() -> QObject* { return new ReceiptPrinting(orderId); });
    pos::launch(openInvoicePage(orderId, stack.top()->id()), "invoice page");
}
