/*
 * Puts the application's window under test control: it sets theme and routes, opens screens, waits
 * for cards and works on menus, inputs and alerts. ScreenFixture adds a fake back-end and a
 * signed-in client to that window. Teardown runs from the screens outwards, with deferred deletes
 * flushed, so that no page outlives what it uses. The helpers report a missing route, card count
 * or menu entry as a warning and carry on, which leaves the failing check to the test.
 */
#include "screen_fixture.h"

#include "app/core/widgets/card_grid.h"
#include "app/core/widgets/form_text_field.h"
#include "app/data/online/api_request.h"
#include "app/my_app.h"
#include "app/routes/app_pages.h"
#include "platform/core/dialog_service.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/overlay.h"
#include "platform/ui/route_host.h"
#include "support/core/flush.h"
#include "support/core/requests_in_flight.h"
#include "support/ui/app_window.h"
#include "support/ui/overlays.h"
#include "support/ui/typing.h"

#include <QLineEdit>
#include <QMenu>
#include <QTest>

using pos::test::flushDeletes;

namespace {

// The application's look and route table, before the window is built over them.
QSize withTheApplicationsRoutes(QSize size) {
    // Runs while the window's constructor argument is evaluated, so theme and routes are in place
    // before the window is built. The size passes through unchanged.
    MyApp::applyTheme();
    pos::RouteStack::instance().setPages(AppPages::routes());
    return size;
}

} // namespace

AppWindow::AppWindow(QSize size)
    : window_(std::make_unique<pos::test::AppWindow>(withTheApplicationsRoutes(size))) {}

AppWindow::~AppWindow() {
    leave();
    window_.reset();
    flushDeletes();
}

ScreenFixture::ScreenFixture() {
    backend.useAsApi();
    ApiRequest::createSignedInClient(QStringLiteral("token"));
}

ScreenFixture::~ScreenFixture() {
    // The base destructor also leaves, but by then the backend member is gone; the screens must
    // close and the requests end before that.
    leave();
    pos::test::waitForRequestsToEnd();
    ApiRequest::resetClients();
}

QWidget* AppWindow::open(bool (*opener)()) {
    if (!opener())
        qWarning("the route did not open");
    // After a refused route this is whatever page was on top before.
    return window_->routes().currentPage();
}

void AppWindow::leave() {
    pos::RouteStack::instance().clear();
    flushDeletes();
}

QWidget& AppWindow::window() const {
    return window_->window();
}

pos::CardGrid& AppWindow::grid() const {
    // Needs a page on top that holds a card grid.
    return *window_->routes().currentPage()->findChild<pos::CardGrid*>();
}

QList<pos::InfoCard*> AppWindow::cards(int count) const {
    // Waits for the count and for visibility, as a grid can hold its cards while hidden. On a
    // timeout it returns the cards there are, so tests that depend on the number compare it again.
    if (!QTest::qWaitFor([&] { return grid().cards().size() == count && grid().isVisible(); }))
        qWarning("the grid shows %d cards", int(grid().cards().size()));
    return grid().cards();
}

void chooseFromMenu(pos::InfoCard* card, const QString& entry) {
    for (QAction* action : card->menu()->actions()) {
        if (action->text() == entry) {
            // Fires the action without popping the menu up.
            action->trigger();
            return;
        }
    }
    qWarning("no menu entry %s", qPrintable(entry));
}

QList<pos::formTextField*> inputsOf(const pos::Overlay* overlay) {
    return overlay->content()->findChildren<pos::formTextField*>();
}

void typeInto(pos::formTextField* input, const QString& text) {
    input->input()->selectAll();
    // Deletes by key press, so an empty text still leaves the input emptied.
    QTest::keyClick(input->input(), Qt::Key_Delete);
    pos::test::typeText(input->input(), text);
}

QStringList inputErrors(const pos::Overlay* overlay) {
    QStringList errors;
    for (const pos::formTextField* input : inputsOf(overlay))
        errors << input->errorText();
    return errors;
}

QString alertShown() {
    pos::Overlay* top = pos::test::topOverlay();
    // The confirm button tells an alert from a form dialog, so an open dialog alone gives an empty
    // string.
    if (!top || !pos::test::overlayButton(top, pos::DialogService::confirmButtonText()))
        return {};
    return pos::test::overlayTexts(top).join(QStringLiteral(": "));
}

void dismissAlert() {
    pos::test::pressOverlayButton(pos::test::topOverlay(), pos::DialogService::confirmButtonText());
    // Flushes deferred deletes so that the closed alert is gone before the next look at the
    // overlays.
    flushDeletes();
}
