/*
 * Stands up a window with the wide bar over the application's routes, and turns what the menus do
 * into strings that tests can compare. The constructor enters "/home" and takes its
 * HomeController; signIn() writes the mode and the profile into that controller, from which the
 * bar redraws; menus() and openEveryItem() then read or trigger the actions of the buttons named
 * "menu". The route stack is shared by the whole process, so the destructor empties it for the
 * next fixture.
 */
#include "bar_fixture.h"

#include "app/core/widgets/customized_appbar.h"
#include "app/enums/inv_transaction_types.h"
#include "app/enums/master_data_keys.h"
#include "app/routes/app_pages.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/overlay.h"
#include "platform/ui/overlay_host.h"
#include "support/core/flush.h"
#include "support/core/readable_json.h"
#include "support/ui/overlays.h"

#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// What an argument says, for the few kinds the menus pass.
QString argumentText(const pos::RouteArgument& argument) {
    // The pointer form of any_cast gives null on another type instead of throwing, so the kinds
    // can be tried in turn; the match is on the exact type, and one not listed here gives "?".
    if (!argument.has_value())
        return QStringLiteral("-");
    if (const auto* flag = std::any_cast<bool>(&argument))
        return *flag ? QStringLiteral("true") : QStringLiteral("false");
    if (const auto* key = std::any_cast<MasterDataKeys>(&argument))
        return masterDataRequestType(*key);
    if (const auto* type = std::any_cast<InvTransactionTypes>(&argument))
        return invTransactionCode(*type);
    return QStringLiteral("?");
}

} // namespace

BarFixture::BarFixture()
    : window_(std::make_unique<QWidget>()) {
    auto& stack = pos::RouteStack::instance();
    stack.setPages(AppPages::routes());
    stack.clearAndPush(QStringLiteral("/home"));
    // Looked up after "/home" is entered, and not owned here.
    home_ = pos::Registry::find<HomeController>();
    window_->resize(1280, 700);
    new pos::OverlayHost(window_.get(), pos::test::overlayClock());
    auto* layout = new QVBoxLayout(window_.get());
    // The layout hands the bar to the window, so bar_ is valid only as long as window_ is.
    bar_ = new pos::CustomizedAppbar(true);
    layout->addWidget(bar_);
    layout->addStretch(1);
    window_->show();
}

BarFixture::~BarFixture() {
    // The bar goes first, so that none is left drawing from the board while its route is taken
    // down.
    window_.reset();
    pos::RouteStack::instance().clear();
    pos::test::flushDeletes();
}

void BarFixture::signIn(const QString& who, bool market) {
    // A plain assignment that redraws nothing, so it precedes the set() calls, whose redraw then
    // meets the right mode.
    home_->config = ConfigModel::fromJson(
        pos::test::parsed(market ? R"({"is_restaurant": 0})" : R"({"is_restaurant": 1})"));
    if (who == QLatin1String("owner")) {
        home_->vendorProfile.set(ProfileModel{});
        home_->userType.set(1);
    } else if (who != QLatin1String("unknown")) {
        EmployeeProfileModel employee;
        Role role;
        role.modules = who;
        employee.role = role;
        home_->employeeProfile.set(employee);
        home_->userType.set(2);
    }
    // The old row goes when control returns to the loop.
    pos::test::flushDeletes();
}

QStringList BarFixture::menus() const {
    QStringList shown;
    for (QToolButton* button : bar_->findChildren<QToolButton*>(QStringLiteral("menu"))) {
        QMenu* menu = button->menu();
        Q_EMIT menu->aboutToShow();
        QStringList items;
        for (const QAction* action : menu->actions())
            items << action->text();
        shown << button->text() + QStringLiteral(": ") + items.join(QStringLiteral(", "));
    }
    return shown;
}

QStringList BarFixture::openEveryItem() {
    auto& stack = pos::RouteStack::instance();
    const size_t depth = stack.entries().size();
    QStringList opened;
    for (QToolButton* button : bar_->findChildren<QToolButton*>(QStringLiteral("menu"))) {
        Q_EMIT button->menu()->aboutToShow();
        for (QAction* action : button->menu()->actions()) {
            action->trigger();
            QString result;
            // One entry more than before means the item pushed a route; otherwise an overlay on
            // top is taken as its dialog. With neither, the result stays empty.
            if (stack.entries().size() == depth + 1) {
                result =
                    stack.top()->name() + QLatin1Char(' ') + argumentText(stack.top()->argument());
                stack.back();
            } else if (pos::Overlay* overlay = pos::test::topOverlay()) {
                result = QStringLiteral("dialog ") + pos::test::overlayTexts(overlay).value(0);
                overlay->close();
            }
            pos::test::flushDeletes();
            opened << action->text() + QStringLiteral(" → ") + result;
        }
    }
    return opened;
}
