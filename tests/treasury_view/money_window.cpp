/*
 * Sets up and takes down a window with the money screens over a fake back-end, and offers helpers
 * to read a table's texts and click inside its cells. The constructor prepares the back-end,
 * client, settings and routes before the window exists, then opens home and signs in; open() then
 * pushes the screens on top.
 */
#include "money_window.h"

#include "app/core/widgets/action_cell_delegate.h"
#include "app/data/online/api_request.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/scheduled_payments/scheduled_payments_binding.h"
#include "app/modules/scheduled_payments/scheduled_payments_view.h"
#include "app/modules/treasury_review/treasury_review_binding.h"
#include "app/modules/treasury_review/treasury_review_view.h"
#include "platform/core/installation_settings.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/route_host.h"
#include "support/core/board_fixture.h"
#include "support/core/order_details_fixture.h"
#include "support/core/picker_backend.h"
#include "support/core/requests_in_flight.h"

#include <QTest>

namespace treasury_view {

MoneyWindow::MoneyWindow(QSize size, const QString& who, const char* config) {
    backend.useAsApi();
    backend.setDefaultReply({200, "[]"});
    ApiRequest::createSignedInClient(QStringLiteral("t0k3n"));
    // The settings are copied, changed in one field and written back, so the others keep their
    // values.
    pos::InstallationSettings settings = pos::installationSettings();
    settings.currencySuffix = kSuffix;
    pos::setInstallationSettings(settings);
    auto& stack = pos::RouteStack::instance();
    // A new widget for each call. Routes that only need to exist as targets use it, such as the
    // order details and the login.
    const auto blank = []() -> QObject* { return new QWidget; };
    stack.setPages(
        {{QStringLiteral("/home"), std::make_shared<pos::test::IdleBoardBinding>(), blank},
         {QStringLiteral("/treasury-review"), std::make_shared<TreasuryReviewBinding>(),
          []() -> QObject* { return new TreasuryReviewView; }},
         {QStringLiteral("/scheduled-payments"), std::make_shared<ScheduledPaymentsBinding>(),
          []() -> QObject* { return new ScheduledPaymentsView; }},
         {QStringLiteral("/order-details"), nullptr, blank},
         {QStringLiteral("/login"), nullptr, blank}});
    app_ = std::make_unique<pos::test::AppWindow>(size);
    stack.clearAndPush(QStringLiteral("/home"));
    // The controller is looked up only after home has been pushed, and gets its configuration
    // before anyone signs in.
    HomeController& home = *pos::Registry::find<HomeController>();
    home.config = board::config(config);
    board::signIn(home, who);
}

// Pending requests end while the window and its pages are still there to receive the answers;
// signing out also comes before the window goes.
MoneyWindow::~MoneyWindow() {
    pos::test::waitForRequestsToEnd();
    board::signOut();
    app_.reset();
}

QWidget* MoneyWindow::open(const QString& route) {
    pos::RouteStack::instance().push(route);
    QWidget* page = app_->routes().currentPage();
    // Lets the event loop run once, so that pending showing and layout events are handled before
    // the caller uses the page.
    QTest::qWait(0);
    return page;
}

QStringList MoneyWindow::sent() const {
    return pos::test::sentLines(backend);
}

QStringList rowTexts(const QAbstractItemModel& model, int row) {
    QStringList texts;
    // Reads the display role, the text a view would paint; a cell without one gives an empty
    // string, so positions match the columns.
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.index(row, column).data().toString();
    return texts;
}

QStringList headings(const QAbstractItemModel& model) {
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.headerData(column, Qt::Horizontal).toString();
    return texts;
}

void clickPart(QAbstractItemView& table, pos::ActionCellDelegate& cells, int row, int column,
               int part) {
    // Scrolling comes first because visualRect gives a usable place only for a cell in view.
    const QModelIndex cell = table.model()->index(row, column);
    table.scrollTo(cell);
    // The delegate is given the table's own rectangle, direction and font, so that the parts are
    // placed where the table draws them.
    QStyleOptionViewItem option;
    option.rect = table.visualRect(cell);
    option.direction = table.layoutDirection();
    option.font = table.font();
    // If the cell has no such part, nothing is clicked and nothing is reported; the caller notices
    // by the missing effect.
    for (const auto& placed : cells.place(option, cell))
        if (placed.part == part)
            QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, placed.rect.center());
}

} // namespace treasury_view
