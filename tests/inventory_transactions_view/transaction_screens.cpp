/*
 * Sets up and probes the window the transaction tests run against. A ScreenWorld redirects the API
 * to its fake backend and signs a client in, and openWindow then builds the routes with an idle
 * home page, shows a 1400 by 900 window and signs a user in. The table helpers ask the column's
 * own delegate where it places its parts, so a click lands where the part is laid out. Teardown
 * runs in a fixed order: user, app, pending deletions, client.
 */
#include "transaction_screens.h"

#include "app/core/widgets/action_cell_delegate.h"
#include "app/data/online/api_request.h"
#include "app/modules/home/home_controller.h"
#include "app/my_app.h"
#include "app/routes/app_pages.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "support/core/board_fixture.h"
#include "support/core/order_details_fixture.h"

#include <QAbstractItemView>
#include <QTest>

namespace transaction_screens {

std::unique_ptr<pos::test::AppWindow> openWindow(const QString& who) {
    MyApp::applyTheme();
    auto& stack = pos::RouteStack::instance();
    // Only the home entry is swapped, for a bare widget and an idle binding; the other routes stay
    // as the app defines them.
    std::vector<pos::RoutePage> pages = AppPages::routes();
    for (auto& page : pages)
        if (page.name == QLatin1String("/home"))
            page = {page.name, std::make_shared<pos::test::IdleBoardBinding>(),
                    []() -> QObject* { return new QWidget; }};
    stack.setPages(std::move(pages));
    auto window = std::make_unique<pos::test::AppWindow>(QSize(1400, 900));
    stack.clearAndPush(QStringLiteral("/home"));
    // The result is dereferenced unchecked, so the controller has to be registered by the time the
    // push above returns.
    HomeController& home = *pos::Registry::find<HomeController>();
    home.config = board::config("{}");
    board::signIn(home, who);
    return window;
}

ScreenWorld::ScreenWorld() {
    backend.useAsApi();
    backend.setDefaultReply({200, R"({"status":true,"data":[]})"});
    ApiRequest::createSignedInClient(QStringLiteral("token"));
}

ScreenWorld::~ScreenWorld() {
    board::signOut();
    app.reset();
    // No event loop runs here, so objects queued with deleteLater() are destroyed now, while the
    // signed-in client still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ApiRequest::dropSignedInClient();
}

QStringList rowTexts(const QAbstractItemView* table, int row) {
    QStringList texts;
    const QAbstractItemModel* model = table->model();
    for (int column = 0; column < model->columnCount(); ++column)
        texts << model->index(row, column).data().toString();
    return texts;
}

namespace {

std::vector<pos::ActionCellDelegate::Placed> placed(QAbstractItemView* table, int row, int column) {
    // A column without an action delegate yields no parts, which makes cellParts 0 and
    // clickCellPart false.
    auto* delegate = qobject_cast<pos::ActionCellDelegate*>(table->itemDelegateForColumn(column));
    if (!delegate)
        return {};
    const QModelIndex index = table->model()->index(row, column);
    QStyleOptionViewItem option;
    option.initFrom(table->viewport());
    // The rectangle is in viewport coordinates, which is why clicks are sent to the viewport and
    // not the table.
    option.rect = table->visualRect(index);
    return delegate->place(option, index);
}

} // namespace

int cellParts(QAbstractItemView* table, int row, int column) {
    return int(placed(table, row, column).size());
}

bool clickCellPart(QAbstractItemView* table, int row, int column, int part) {
    const auto parts = placed(table, row, column);
    // Parts count from 0: with two parts, 1 is clicked and 2 is refused.
    if (part >= int(parts.size()))
        return false;
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, parts[size_t(part)].rect.center());
    return true;
}

void screenshot(QWidget& window, const QString& name) {
    const QString dir = qEnvironmentVariable("POS_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QTest::qWait(100);
    window.grab().save(dir + QLatin1Char('/') + name, "PNG");
}

} // namespace transaction_screens
