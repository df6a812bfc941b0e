/*
 * Shows the category screen in a real window over a fake back-end and works it by mouse clicks.
 * The widgets are found by object name, in the view for the list and in the topmost overlay for
 * dialogs. The reply has to be set before the route is opened, because opening it starts the load,
 * and each test waits for the list before it clicks. The form has a loading phase of its own,
 * which is waited for in the same way.
 */
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/form_text_field.h"
#include "app/modules/pos_categories/create_category_state.h"
#include "app/modules/pos_categories/pos_categories_binding.h"
#include "app/modules/pos_categories/pos_categories_controller.h"
#include "app/modules/pos_categories/pos_categories_view.h"
#include "app/modules/pos_categories/widgets/create_category.h"
#include "catalogue_window.h"
#include "platform/ui/overlay.h"
#include "support/core/catalogue_paths.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using catalogue::CatalogueWindow;
using catalogue_paths::kCategories;

namespace {

// The list comes as a bare array here. Two rows are at the top level and one lies under id 8; the
// last has no code at all.
const QByteArray kRows =
    R"([{"id":8,"code":"8","name":"مشروبات ساخنة","parent_id":0,"is_pos":1,"is_inventory":1},)"
    R"({"id":20,"code":"20","name":"عصائر","parent_id":8,"is_pos":1,"is_inventory":0},)"
    R"({"id":21,"name":"مواد خام","parent_id":0,"is_pos":0,"is_inventory":1}])";

// Reads the model and not the painted cells, so rows that are scrolled out of sight count as well.
QStringList column(const pos::DataTable* table, int column) {
    QStringList texts;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        texts << table->model()->index(row, column).data().toString();
    return texts;
}

} // namespace

class CategoriesScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // "انشاء" proposes the code above the highest shown and opens the form in a dialog; the
    // kinds' boxes show and hide the code field and the picture box.
    void createsFromTheScreen() {
        CatalogueWindow window(
            {catalogue::page<PosCategoriesView, PosCategoriesBinding>("/pos-categories")});
        window.world.backend.reply("GET", kCategories, 200, kRows);
        auto& view = window.open<PosCategoriesView>(QStringLiteral("/pos-categories"));
        QVERIFY(QTest::qWaitFor([&] { return !view.controller()->isLoading(); }));
        auto* table = view.findChild<pos::DataTable*>(QStringLiteral("categoriesTable"));
        QVERIFY(table->isVisibleTo(&view));
        // A row with parent 0 is shown as a main category, and the one with parent 8 as a
        // sub-category.
        QCOMPARE(column(table, 1), (QStringList{"رئيسي", "فرعي", "رئيسي"}));
        // The result is ignored on purpose: with no picture directory set nothing is saved, and
        // the test goes on.
        window.screenshot(QStringLiteral("categories"));

        QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("createButton")),
                          Qt::LeftButton);
        // The rows are now in order of name. The sub-category, in the middle before the click, has
        // moved to the top, so opening the form also rearranges the list.
        QCOMPARE(column(table, 0), (QStringList{"عصائر", "مشروبات ساخنة", "مواد خام"}));
        // The dialog lives in the overlay layer, not under the view, so it is looked up there.
        auto* form = pos::test::topOverlay()->findChild<CreateCategory*>();
        QVERIFY(form);
        QVERIFY(QTest::qWaitFor([&] { return !form->state().isLoading(); }));
        auto* code = form->findChild<pos::formTextField*>(QStringLiteral("codeField"));
        // The highest code is 20, which gives 21. The row without a code has the id 21; if ids
        // counted, the proposal would be 22.
        QCOMPARE(code->text(), QStringLiteral("21"));
        QVERIFY(form->findChild<QWidget*>(QStringLiteral("pictureBox")));
        window.screenshot(QStringLiteral("category_form"));

        // Both boxes start ticked, so a click turns the kind off: without inventory there is no
        // code field.
        form->findChild<QCheckBox*>(QStringLiteral("inventoryBox"))->click();
        // The field is removed by a deferred delete. No event loop runs between these lines, so
        // the event is delivered by hand; otherwise findChild would still find the field.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!form->findChild<pos::formTextField*>(QStringLiteral("codeField")));
        // With the point-of-sale kind off as well, the picture box goes too.
        form->findChild<QCheckBox*>(QStringLiteral("posBox"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!form->findChild<QWidget*>(QStringLiteral("pictureBox")));

        // An empty name is refused by the form before the kinds are looked at.
        window.world.backend.clearRequests();
        // Neither kind is ticked now and the name is empty, so there are two reasons to refuse.
        // The error has to appear at the name.
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("saveCategory")),
                          Qt::LeftButton);
        QCOMPARE(form->findChild<pos::formTextField*>(QStringLiteral("nameField"))->errorText(),
                 QStringLiteral("مطلوب"));
        // The record was cleared just before the click, so any request here would come from the
        // save.
        QVERIFY(window.world.backend.requests().empty());
    }

    // A cancel asks first; "نعم" closes the form.
    void cancelAsksFirst() {
        CatalogueWindow window(
            {catalogue::page<PosCategoriesView, PosCategoriesBinding>("/pos-categories")});
        window.world.backend.reply("GET", kCategories, 200, kRows);
        auto& view = window.open<PosCategoriesView>(QStringLiteral("/pos-categories"));
        QVERIFY(QTest::qWaitFor([&] { return !view.controller()->isLoading(); }));
        QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("createButton")),
                          Qt::LeftButton);
        auto* form = pos::test::topOverlay()->findChild<CreateCategory*>();
        QVERIFY(QTest::qWaitFor([&] { return !form->state().isLoading(); }));
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cancelCategory")),
                          Qt::LeftButton);
        // The topmost overlay is asked for again, because the question now lies above the form.
        QVERIFY(pos::test::overlayTexts(pos::test::topOverlay())
                    .contains(QStringLiteral("سيتم فقد كل البيانات التي قمت بتسجيلها")));
        QVERIFY(pos::test::pressOverlayButton(pos::test::topOverlay(), QStringLiteral("نعم")));
        // Waits until no overlay is left: the answer must close the form along with the question.
        QVERIFY(QTest::qWaitFor([] { return pos::test::showingOverlays().isEmpty(); }));
    }

    // In a narrow window the filters wrap and the table scrolls sideways.
    void fitsANarrowWindow() {
        // 650 pixels wide instead of the usual 1400, which forces the filters to wrap.
        CatalogueWindow window(
            {catalogue::page<PosCategoriesView, PosCategoriesBinding>("/pos-categories")},
            {650, 900});
        window.world.backend.reply("GET", kCategories, 200, kRows);
        auto& view = window.open<PosCategoriesView>(QStringLiteral("/pos-categories"));
        QVERIFY(QTest::qWaitFor([&] { return !view.controller()->isLoading(); }));
        auto* create = view.findChild<QPushButton*>(QStringLiteral("createButton"));
        // The button's corner is mapped into the view's coordinates, and its whole rectangle must
        // lie inside. A row that did not wrap could push it past the edge.
        QVERIFY(view.rect().contains(QRect(create->mapTo(&view, QPoint()), create->size())));
        window.screenshot(QStringLiteral("categories_narrow"));
    }
};

POS_TEST(CategoriesScreenTest)
#include "categories_screen_test.moc"
