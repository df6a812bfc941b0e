/*
 * Sets up and takes down the surroundings in which a side screen runs, and offers the helpers that
 * drive it and read it back. The constructor points the API and the map service at the fake
 * back-end, open() builds the window and signs the owner in over the home page, and sent() and
 * mapRequests() split what the back-end recorded. Route stack and API client are shared by the
 * whole process, so the destructor's clean-up matters to the next test.
 */
#include "side_screen_world.h"

#include "app/core/widgets/action_cell_delegate.h"
#include "app/core/widgets/data_table.h"
#include "app/data/online/api_request.h"
#include "app/my_app.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/route_host.h"
#include "support/core/board_fixture.h"
#include "support/core/board_orders.h"
#include "support/core/order_details_fixture.h"
#include "support/core/requests_in_flight.h"
#include "support/ui/app_window.h"

#include <QCoreApplication>
#include <QTest>
#include <QUrl>
#include <nlohmann/json.hpp>

namespace side {

SideScreenWorld::SideScreenWorld() {
    MyApp::applyTheme();
    backend.useAsApi();
    pos::InstallationSettings settings = pos::installationSettings();
    settings.mapsImageBase = backend.baseUrl().resolved(QUrl(kMapPath)).toString();
    settings.mapsKey = kMapsKey;
    pos::setInstallationSettings(settings);
    backend.reply("GET", kMapPath, {200, pos::test::pngBytes({64, 40}), "image/png"});
    ApiRequest::createSignedInClient(QStringLiteral("t0k3n"));
}

// The order counts: requests end while their screen still exists, then the window goes, and the
// posted deletions run before the client is dropped.
SideScreenWorld::~SideScreenWorld() {
    pos::test::waitForRequestsToEnd();
    board::signOut();
    dialogs_.reset();
    app_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ApiRequest::dropSignedInClient();
}

QWidget* SideScreenWorld::open(const QString& route, std::shared_ptr<pos::Binding> binding,
                               std::function<QObject*()> view, QSize size) {
    auto& stack = pos::RouteStack::instance();
    const auto blank = []() -> QObject* { return new QWidget; };
    stack.setPages(
        {{QStringLiteral("/home"), std::make_shared<pos::test::IdleBoardBinding>(), blank},
         {route, std::move(binding), std::move(view)},
         {QStringLiteral("/order-details"), nullptr, blank},
         {QStringLiteral("/login"), nullptr, blank}});
    // The old recorder goes before its window is replaced, and the new one is made once the new
    // window stands.
    dialogs_.reset();
    app_ = std::make_unique<pos::test::AppWindow>(size);
    dialogs_ = std::make_unique<pos::test::RecordingDialogs>();
    stack.clearAndPush(QStringLiteral("/home"));
    // Needs "/home" to be entered already, as the controller found in the registry is dereferenced
    // at once.
    board::signIn(*pos::Registry::find<HomeController>(), QStringLiteral("owner"));
    if (!stack.push(route))
        return nullptr;
    return qobject_cast<QWidget*>(app_->routes().currentPage());
}

QWidget& SideScreenWorld::window() {
    return app_->window();
}

void SideScreenWorld::leave() {
    pos::RouteStack::instance().back();
    // Runs the pending deletions now, so the page is gone when leave() returns and not at some
    // later turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList SideScreenWorld::sent() const {
    QStringList lines;
    for (const auto& request : backend.requests()) {
        if (request.path == kMapPath)
            continue;
        QString line = QString::fromLatin1(request.method) + QLatin1Char(' ') + request.path;
        // Decoding turns types%5B%5D=pos into types[]=pos; a request without a query gets no
        // question mark.
        if (!request.rawQuery.isEmpty())
            line += QLatin1Char('?') + QUrl::fromPercentEncoding(request.rawQuery);
        lines << line;
    }
    return lines;
}

std::vector<pos::test::RecordedRequest> SideScreenWorld::mapRequests() const {
    std::vector<pos::test::RecordedRequest> maps;
    for (const auto& request : backend.requests())
        if (request.path == kMapPath)
            maps.push_back(request);
    return maps;
}

// Map requests do not count. Gives false if the count is not reached within QTest's default five
// seconds.
bool SideScreenWorld::waitForSent(int count) {
    return QTest::qWaitFor([this, count] { return sent().size() >= count; });
}

void SideScreenWorld::screenshot(const QString& name) {
    const QString dir = qEnvironmentVariable("POS_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QTest::qWait(150);
    window().grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG");
}

void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void pressCellPart(pos::DataTable* table, int row, int column, int part) {
    const QModelIndex cell = table->model()->index(row, column);
    auto* delegate = qobject_cast<pos::ActionCellDelegate*>(table->itemDelegateForIndex(cell));
    // The delegate places its parts from the rect, direction and font, so these are taken from the
    // table. Without such a delegate `part` is ignored and the cell's middle is clicked.
    QStyleOptionViewItem option;
    option.rect = table->visualRect(cell);
    option.direction = table->layoutDirection();
    option.font = table->font();
    const QPoint at = delegate ? delegate->place(option, cell).at(size_t(part)).rect.center()
                               : option.rect.center();
    // visualRect() is in viewport coordinates, so the click goes to the viewport.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
}

QStringList columnTexts(const pos::DataTable* table, int column) {
    QStringList texts;
    const QAbstractItemModel& rows = *table->model();
    for (int row = 0; row < rows.rowCount(); ++row)
        texts << rows.index(row, column).data().toString();
    return texts;
}

// A count of 3 from id 10 gives ids 10, 11 and 12; a count of 0 gives "[]".
QByteArray boardOrders(int count, int firstId) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < count; ++i)
        list.push_back(pos::test::boardOrderJson(
            "2024-05-01T09:30:00", ("{\"id\":" + std::to_string(firstId + i) + "}").c_str()));
    return QByteArray::fromStdString(list.dump());
}

} // namespace side
