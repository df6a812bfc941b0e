#include "app/data/online/end_points.h"
#include "app/enums/inv_transaction_types.h"
#include "app/enums/master_data_keys.h"
#include "app/services/navigation/route_openers.h"
#include "platform/ui/overlay.h"
#include "presses/press_world.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"
#include "support/ui/table_cells.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QTest>

// Named after the file: its neighbours in a unity build have helpers of their own.
namespace deletions_test {

using namespace presses;

// Where the user clicks to delete: a button, or a control a table's cell draws; none when the
// screen shows no such place.
using Place = std::function<std::optional<QPoint>(PressWorld&)>;

// A deletion from a list: a double click on its icon, then on the question's "نعم" where it asks
// first.
struct Deletion {
    const char* name;
    Opener open;
    Place icon;
    QByteArray method;
    QString path;
    // The icon asks first, and "نعم" sends; otherwise the icon sends at once.
    bool asks = true;
    // The list read again once the deletion is done, while the row still shows; none where the
    // row leaves the screen at once.
    QString reloads{};
};

Place button(const char* name) {
    return [name](PressWorld& w) -> std::optional<QPoint> {
        QAbstractButton* shown = shownButton(w.window(), name);
        if (!shown)
            return std::nullopt;
        return middleOf(w.window(), shown);
    };
}

// The control of the first row's last cell, counted from the cell's end (0: its last).
Place cellControl(const char* table, int fromTheEnd = 0) {
    return [table, fromTheEnd](PressWorld& w) -> std::optional<QPoint> {
        auto* view = w.window().findChild<QAbstractItemView*>(QLatin1String(table));
        if (!view || !view->isVisible() || view->model()->rowCount() == 0)
            return std::nullopt;
        const int column = view->model()->columnCount() - 1;
        const int part = pos::test::cellParts(view, 0, column) - 1 - fromTheEnd;
        const std::optional<QPoint> middle = pos::test::cellPartMiddle(view, 0, column, part);
        if (!middle)
            return std::nullopt;
        return view->viewport()->mapTo(&w.window(), *middle);
    };
}

// The screen with the lists it reads answered, each with one entry to delete.
Opener answered(std::vector<std::pair<QString, QByteArray>> replies, Opener open) {
    return [replies = std::move(replies), open = std::move(open)](PressWorld& w) {
        for (const auto& [path, reply] : replies)
            w.backend.reply("GET", path, 200, reply);
        open(w);
    };
}

template <bool (*opener)()> void opened(PressWorld&) {
    opener();
}

const std::vector<Deletion>& deletions() {
    static const std::vector<Deletion> table{
        {.name = "a client's address",
         .open = answered({{endPoints().customerAddresses,
                            R"([{"id":3,"address":"البرج","contact_person_number":"0100"}])"}},
                          openDeliveryStep),
         .icon = button("deleteAddress"),
         .method = "GET",
         .path = endPoints().deleteAddress,
         .reloads = endPoints().customerAddresses},
        {.name = "a category",
         .open = answered({{endPoints().categories, R"([{"id":7,"name":"مشروبات"}])"}},
                          opened<openPosCategories>),
         .icon = cellControl("categoriesTable"),
         .method = "DELETE",
         .path = endPoints().categories + QStringLiteral("/7")},
        {.name = "a product",
         .open = answered({{endPoints().categories, "[]"},
                           {endPoints().subCategoryFood(0), R"([{"id":11,"name":"شاي"}])"}},
                          [](PressWorld& w) {
                              answerOneBranch(w);
                              openProducts(false);
                          }),
         .icon = cellControl("productsTable"),
         .method = "DELETE",
         .path = endPoints().productDelete},
        {.name = "a barcode",
         .open = openBarcodeOfAProduct,
         .icon = cellControl("barcodeMealsTable"),
         .method = "GET",
         .path = endPoints().removeBarcodeProduct},
        {.name = "an inventory transaction",
         .open =
             answered({{endPoints().inventoryList,
                        R"({"data":[{"id":15,"Code":"T-1","Type":"ADD","Date":"2024-03-05"}]})"}},
                      [](PressWorld& w) {
                          openInventoryTransaction(InvTransactionTypes::add);
                          QVERIFY(pos::test::waitForRequestsToEnd());
                          shownButton(w.window(), "searchButton")->click();
                      }),
         .icon = cellControl("transactionsTable", 1),
         .method = "DELETE",
         .path = endPoints().inventoryTransactionDelete(15)},
        {.name = "a unit",
         .open = answered(
             {{endPoints().masterGet, R"({"data":[{"id":3,"code":"P","name":"قطعة","active":1,)"
                                      R"("parent_id":0,"value":"1"}]})"}},
             [](PressWorld&) { openUnits(MasterDataKeys::units); }),
         .icon = cellControl("unitsTable"),
         .method = "DELETE",
         .path = endPoints().masterDataDelete(3),
         .asks = false},
        {.name = "an add-on",
         .open = answered({{endPoints().addons, R"([{"id":4,"name":"صوص","price":5,"status":1}])"}},
                          opened<openAddons>),
         .icon = cellControl("addonsTable"),
         .method = "DELETE",
         .path = endPoints().addOnsWithId(4),
         .asks = false},
    };
    return table;
}

size_t sent(const PressWorld& w, const Deletion& deletion) {
    size_t count = 0;
    for (const auto& request : w.backend.requests())
        count += request.method == deletion.method && request.path == deletion.path ? 1 : 0;
    return count;
}

void doubleClick(PressWorld& w, QPoint at) {
    clickAt(w.window(), at);
    clickAt(w.window(), at);
}

// The screen open on its entry, the deletion's reply scripted to come late, nothing sent yet.
void readyToDelete(PressWorld& w, const Deletion& deletion) {
    deletion.open(w);
    QVERIFY(openingSettled());
    w.clock.advance(kPause);
    pos::test::closeOverlays();
    w.backend.reply(deletion.method, deletion.path,
                    {.status = 200,
                     .body = R"({"status":true,"success":true,"message":"ok"})",
                     .delayMs = kReplyDelayMs});
    w.backend.clearRequests();
}

// The question's "نعم", clicked `clicks` times once the question takes presses.
void answerYes(PressWorld& w, int clicks) {
    w.clock.advance(kPause);
    pos::Overlay* question = pos::test::topOverlay();
    QVERIFY(question);
    QAbstractButton* yes = pos::test::overlayButton(question, QStringLiteral("نعم"));
    QVERIFY(yes);
    // The first click may close the question: the next lands where "نعم" was.
    const QPoint at = middleOf(w.window(), yes);
    for (int click = 0; click < clicks; ++click)
        clickAt(w.window(), at);
}

// A double click on the row's icon, then on the question's "نعم" where it asks: one request.
void deleteWithDoubledClicks(int row) {
    const Deletion& deletion = deletions()[size_t(row)];
    PressWorld w("owner", R"({"is_restaurant":1})");
    readyToDelete(w, deletion);

    const std::optional<QPoint> icon = deletion.icon(w);
    QVERIFY(icon);
    doubleClick(w, *icon);
    if (deletion.asks)
        answerYes(w, 2);
    QTRY_COMPARE(sent(w, deletion), 1u);
    QVERIFY(pos::test::waitForRequestsToEnd());
    QCOMPARE(sent(w, deletion), 1u);
}

// The row's icon pressed again where it still shows, and "نعم" if a question opens.
void askAgain(PressWorld& w, const Deletion& deletion) {
    if (const std::optional<QPoint> icon = deletion.icon(w))
        clickAt(w.window(), *icon);
    w.clock.advance(kPause);
    if (pos::Overlay* question = pos::test::topOverlay()) {
        if (QAbstractButton* yes = pos::test::overlayButton(question, QStringLiteral("نعم")))
            clickAt(w.window(), middleOf(w.window(), yes));
    }
}

// After "نعم", the row asked about again while its deletion runs, and again while the list is
// read after it: one request.
void deleteAskedAgain(int row) {
    const Deletion& deletion = deletions()[size_t(row)];
    PressWorld w("owner", R"({"is_restaurant":1})");
    readyToDelete(w, deletion);
    if (!deletion.reloads.isEmpty())
        w.backend.replyOnce("GET", deletion.reloads,
                            {.status = 200, .body = "[]", .delayMs = kReplyDelayMs});

    const std::optional<QPoint> icon = deletion.icon(w);
    QVERIFY(icon);
    clickAt(w.window(), *icon);
    answerYes(w, 1);
    QTRY_COMPARE(sent(w, deletion), 1u);
    askAgain(w, deletion);
    if (!deletion.reloads.isEmpty()) {
        QTRY_VERIFY(!w.backend.requestsTo(deletion.reloads).empty());
        askAgain(w, deletion);
    }
    QVERIFY(w.backend.waitUntilAnswered());
    QCOMPARE(sent(w, deletion), 1u);
}

} // namespace deletions_test

using namespace deletions_test;

// A deletion sends one request however the user doubles the clicks: a double click on the icon
// opens one question (which takes no click as it opens), a double click on its "نعم" sends once,
// and an icon that deletes at once takes no second click while its request runs.
class DeletionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneRequestPerDeletion_data() { rowPerEntry(deletions()); }
    void oneRequestPerDeletion() {
        QFETCH(int, row);
        deleteWithDoubledClicks(row);
    }
    // A row whose deletion runs, or whose list is read again after it, takes no second deletion.
    void oneRequestWhenAskedAgain_data() {
        rowPerEntry<Deletion>(deletions(), [](const Deletion& deletion) { return deletion.asks; });
    }
    void oneRequestWhenAskedAgain() {
        QFETCH(int, row);
        deleteAskedAgain(row);
    }
};

POS_TEST(DeletionsTest)
#include "deletions_test.moc"
