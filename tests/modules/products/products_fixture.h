/*
 * Gives the product tests a main window over a scripted back-end, with the two product routes
 * registered, plus helpers that type, scan, pick and read as a user would. Test windows derive
 * from ProductsWindow, set their replies and then open a screen. The mode lives in the global
 * signed-in state and is set in the constructor, so screens opened afterwards see it. Failures
 * that leave nothing to test abort the run instead of returning null.
 */
#pragma once

#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/form_text_field.h"
#include "app/models/public/config_model.h"
#include "app/modules/products/products_binding.h"
#include "app/modules/products/products_view.h"
#include "app/modules/products_barcode_init/products_barcode_init_binding.h"
#include "app/modules/products_barcode_init/products_barcode_init_view.h"
#include "app/services/session/signed_in_state.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/overlay.h"
#include "support/core/catalogue_world.h"
#include "support/core/readable_json.h"
#include "support/core/requests_in_flight.h"
#include "support/ui/app_window.h"
#include "support/ui/overlays.h"
#include "support/ui/screenshots.h"
#include "support/ui/typing.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <nlohmann/json.hpp>

namespace products_test {

// These paths serve both to script replies and to look up the requests sent, so a changed path is
// corrected in one place.
inline const QString kCategories = QStringLiteral("v1/vendor/categories");
inline const QString kBranches = QStringLiteral("v1/vendor/pos/restaurants");
inline const QString kMasterGet = QStringLiteral("v1/vendor/master/get");
inline const QString kAddons = QStringLiteral("v1/vendor/addons");
inline const QString kStore = QStringLiteral("v1/vendor/product/store");
inline const QString kUpdate = QStringLiteral("v1/vendor/product/update");
inline const QString kChangePrice = QStringLiteral("v1/vendor/product/change-price");
inline const QString kStatus = QStringLiteral("v1/vendor/product/status");
inline const QString kDelete = QStringLiteral("v1/vendor/product/delete");
// The category is part of the path: productsOf(0) ends in "/0", the path the list tests use with
// no category chosen.
inline QString productsOf(int category) {
    return QStringLiteral("v1/vendor/product/products/%1").arg(category);
}

// The product screens over the fake back-end in a main window with its overlay layer, right to
// left, in restaurant or market mode. Alerts go to the window's overlays.
struct ProductsWindow {
    explicit ProductsWindow(bool restaurant, QSize size = {1400, 900})
        : world({{QStringLiteral("/products"), std::make_shared<ProductsBinding>(),
                  [] { return static_cast<QObject*>(new ProductsView); }},
                 {QStringLiteral("/products-barcode-init"),
                  std::make_shared<ProductsBarcodeInitBinding>(),
                  [] { return static_cast<QObject*>(new ProductsBarcodeInitView); }}},
                false)
        , app(size) {
        app.window().setLayoutDirection(Qt::RightToLeft);
        setMode(restaurant);
        // A request that no test scripted gets an empty list with status 200.
        world.backend.setDefaultReply({200, "[]"});
        app.window().activateWindow();
        // Only a warning, because some platforms never activate a window; tests that depend on the
        // keyboard focus may then fail on their own checks.
        if (!QTest::qWaitForWindowActive(&app.window()))
            qWarning("the products window did not become active");
    }

    // Writes the session shared by the whole process, so the mode lasts until something sets it
    // again, not just for this window's lifetime.
    static void setMode(bool restaurant) {
        SignedInState::current().config = ConfigModel::fromJson(
            pos::test::parsed(restaurant ? R"({"is_restaurant":1})" : R"({"is_restaurant":0})"));
    }

    // Pushes the route and finds its screen by type among the window's children. The window keeps
    // the screen, so the reference is valid only while the route is shown.
    template <typename View> View& open(const QString& route, pos::RouteArgument arg = {}) {
        if (!pos::RouteStack::instance().push(route, std::move(arg)))
            qFatal("the route could not be opened");
        auto* view = app.window().findChild<View*>();
        if (!view)
            qFatal("the screen is not shown");
        return *view;
    }

    // The texts of the top overlay, empty when none shows.
    static QStringList topTexts() {
        auto* top = pos::test::topOverlay();
        return top ? pos::test::overlayTexts(top) : QStringList();
    }

    void type(QWidget* input, const QString& text) { pos::test::typeText(input, text); }

    // Keys as a wedge scanner types them, through the window to the focus widget.
    void scan(const QString& code) {
        // Keys go to the window, not to a chosen widget, so Qt delivers them to whatever has the
        // focus, as with a real keyboard.
        QWindow* handle = app.window().windowHandle();
        // The code must be plain Latin-1, since toLatin1 turns other characters into 0.
        for (const QChar c : code)
            QTest::keyClick(handle, c.toLatin1());
        QTest::keyClick(handle, Qt::Key_Return);
    }

    // False means that no directory is set or that saving failed; callers tell the two apart by
    // checking the variable themselves.
    bool screenshot(const QString& name) {
        const QString dir = qEnvironmentVariable("POS_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return false;
        QDir().mkpath(dir);
        return app.window().grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // Declared before the window, so it is built first and destroyed last: the routes and the
    // back-end outlive the widgets that use them.
    pos::test::CatalogueWorld world;
    pos::test::AppWindow app;
};

// Replaces the whole text with real key events, so the field's handlers run as they do for a user.
// Typing an empty text would press no key and leave the old one, hence the Delete.
inline void setField(pos::formTextField* field, const QString& text) {
    field->input()->setFocus();
    field->input()->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field->input(), Qt::Key_Delete);
    else
        pos::test::typeText(field->input(), text);
}

// Picks the drop-down's entry that shows `text`.
inline bool pick(QWidget* choice, const QString& text) {
    // A missing combo box and an unknown text both end as index -1 and a false result, with
    // nothing changed.
    auto* combo = choice->findChild<QComboBox*>();
    const int index = combo ? combo->findText(text) : -1;
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    // QComboBox emits activated only for a choice made by the user, so it is raised by hand for
    // handlers that listen to it.
    emit combo->activated(index);
    return true;
}

// Lists the horizontal headers from left to right in model order, which lets a test compare the
// set of columns and their order at once.
inline QStringList headers(const QAbstractItemModel& model) {
    QStringList shown;
    for (int c = 0; c < model.columnCount(); ++c)
        shown << model.headerData(c, Qt::Horizontal).toString();
    return shown;
}

} // namespace products_test
