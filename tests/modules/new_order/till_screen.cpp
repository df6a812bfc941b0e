/*
 * Drives the point-of-sale page as a user would. open() starts a settled till in the world and
 * pushes a page above it; tapMeal() then fills the menu and clicks a cell, which brings up the
 * options sheet that sheet() looks for in the top overlay. open() has to come first, because
 * tapMeal() and till() use the controller it stores.
 */
#include "till_screen.h"

#include "app/modules/new_order/widgets/meal_details.h"
#include "app/modules/new_order/widgets/menue.h"
#include "platform/core/installation_settings.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/overlay.h"
#include "platform/ui/route_host.h"
#include "support/core/flush.h"
#include "support/core/readable_json.h"
#include "support/ui/overlays.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListView>
#include <QTest>
#include <nlohmann/json.hpp>

namespace till {

TillScreen::TillScreen(QSize size)
    : app(size) {}

TillScreen::~TillScreen() {
    // Takes things down from the top while app and world, both members, still exist: overlays
    // first, then pending work, then the routes, and last the deletions still queued.
    pos::test::closeOverlays();
    TillWorld::settle();
    pos::RouteStack::instance().clearAndPush(QStringLiteral("/login"));
    pos::test::flushDeletes();
}

PosView& TillScreen::open(const QString& who, const char* config) {
    till_ = &world.openSettled(who, std::nullopt, config);
    pos::RouteStack::instance().pushPage([]() -> QObject* { return new PosView; });
    QTest::qWait(20);
    return view();
}

PosView& TillScreen::view() const {
    // The cast lets a const method reach the routes through app. A current page of another type
    // gives null and ends the run.
    auto* page = qobject_cast<PosView*>(const_cast<TillScreen*>(this)->app.routes().currentPage());
    if (!page)
        qFatal("the point-of-sale page is not shown");
    return *page;
}

void TillScreen::tapMeal(const std::vector<MealModel>& meals, int row) {
    till_->meals.set(meals);
    QListView* list = find<QListView>(QStringLiteral("meals"));
    if (!list)
        qFatal("no products shown");
    // Runs the event loop so the list can lay out the new products; visualRect() below depends on
    // that layout.
    QTest::qWait(10);
    const QRect cell = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::qWait(10);
}

mealDetails* TillScreen::sheet() const {
    pos::Overlay* top = pos::test::topOverlay();
    return top ? top->findChild<mealDetails*>() : nullptr;
}

bool TillScreen::click(const QString& name, QWidget* root) const {
    auto* button = find<QAbstractButton>(name, root);
    if (!button)
        return false;
    button->click();
    return true;
}

QString TillScreen::text(const QString& name, QWidget* root) const {
    auto* label = find<QLabel>(name, root);
    return label ? label->text() : QStringLiteral("<none>");
}

MealModel TillScreen::burger() {
    return MealModel::fromJson(pos::test::parsed(R"({"id": 5, "name": "برجر", "price": 50,
        "variations": [{"name": "الحجم", "values": [{"label": "صغير", "optionPrice": "0"},
                                                    {"label": "كبير", "optionPrice": "10"}]}],
        "add_ons": [{"id": 3, "name": "جبنة", "price": 5}]})"));
}

QString suffixed(const char* amount) {
    return QString::fromUtf8(amount) + QLatin1Char(' ') +
           pos::installationSettings().currencySuffix;
}

} // namespace till
