#include "app/data/online/api_request.h"
#include "app/modules/create_inventory_transaction/create_inventory_transaction_controller.h"
#include "platform/core/task_launcher.h"
#include "support/core/fake_backend.h"
#include "support/core/pdf_text.h"
#include "support/core/printing_fixture.h"
#include "support/core/readable_json.h"
#include "support/core/recording_dialogs.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "transaction_fixture.h"

#include <QRegularExpression>
#include <QTest>

using pos::test::FakeBackend;
using pos::test::RecordingDialogs;
using namespace transactions;

namespace {

using Form = CreateInventoryTransactionController;

MealModel sugar() {
    return MealModel::fromJson(pos::test::parsed(kSugar.toStdString()));
}

QStringList parts(const pos::test::RecordedRequest& request) {
    QStringList fields;
    for (const auto& part : request.parts)
        fields << part.name + QLatin1Char('=') + part.value;
    return fields;
}

int postsTo(const FakeBackend& backend, const QString& path) {
    int count = 0;
    for (const auto& request : backend.requests())
        count += request.method == "POST" && request.path == path ? 1 : 0;
    return count;
}

} // namespace

// The new-transaction form: its lists, lines, totals and the save, against the fake back-end.
class NewTransactionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeBackend> backend_;
    std::unique_ptr<RecordingDialogs> dialogs_;

    // The form's lists come in this order: stores, client types, branches, units.
    void serveFormLists() {
        backend_->replyOnce("GET", kMasterPath, {200, kStoresReply});
        backend_->replyOnce("GET", kMasterPath, {200, kClientTypesReply});
        backend_->replyOnce("GET", kMasterPath, {200, kUnitsReply});
    }

    std::unique_ptr<Form> loaded(InvTransactionTypes kind = InvTransactionTypes::add) {
        serveFormLists();
        auto form = std::make_unique<Form>(kind);
        form->onInit();
        if (!QTest::qWaitFor([&] { return form->units().size() == 1; }) ||
            !pos::test::waitForRequestsToEnd())
            qFatal("the form's lists did not load");
        backend_->clearRequests();
        return form;
    }

    // One line of 2 boxes of sugar at 120 a box.
    static void addSugar(Form& form, const QString& quantity = QStringLiteral("2")) {
        form.pickProduct(sugar());
        form.quantityController.setText(quantity);
        form.addItemToDetails();
    }

    // A complete header: store 4 chosen, reviewed.
    static void readyHeader(Form& form) {
        form.setStore(form.branchStores().at(0));
        form.setReviewed(true);
    }

private Q_SLOTS:
    void init() {
        backend_ = std::make_unique<FakeBackend>();
        backend_->useAsApi();
        serveLists(*backend_);
        backend_->reply("POST", kStorePath, 200, R"({"status":true,"message":"تم الحفظ"})");
        ApiRequest::createSignedInClient(QStringLiteral("token"));
        dialogs_ = std::make_unique<RecordingDialogs>();
    }

    void cleanup() {
        QVERIFY(pos::test::waitForRequestsToEnd());
        dialogs_.reset();
        ApiRequest::dropSignedInClient();
        backend_.reset();
    }

    // The four lists, the first client type and branch chosen; the branch offers its own store.
    void loadsItsLists() {
        serveFormLists();
        Form form(InvTransactionTypes::add);
        form.onInit();
        QTRY_COMPARE(form.units().size(), size_t(1));
        QCOMPARE(sent(*backend_),
                 (QStringList{"GET v1/vendor/master/get?type=store&key&code&active&parent_id",
                              "GET v1/vendor/master/get?type=clientType&key&code&active&parent_id",
                              "GET v1/vendor/pos/restaurants",
                              "GET v1/vendor/master/get?type=unit&key&code&active&parent_id"}));
        QCOMPARE(form.selectedClientType()->id, qint64(6));
        QCOMPARE(form.selectedBranch()->id, OptInt(2));
        QCOMPARE(form.branchStores().size(), size_t(1));
        QCOMPARE(form.branchStores()[0].id, qint64(4));
    }

    // A product brings its retail unit and cost; an unloaded unit leaves the unit unchosen.
    void pickingAProduct() {
        auto form = loaded();
        form->quantityController.setText(QStringLiteral("7"));
        form->pickProduct(sugar());
        QCOMPARE(form->selectedUnit()->id, qint64(3));
        QCOMPARE(form->costController.text(), QStringLiteral("120.0"));
        QCOMPARE(form->quantityController.text(), QStringLiteral("7"));
        QCOMPARE(form->productUnits().size(), size_t(1));
        form->pickProduct(MealModel::fromJson(pos::test::parsed(R"({"id":12,"unit_id":99})")));
        QVERIFY(!form->selectedUnit());
        QCOMPARE(form->costController.text(), QStringLiteral("0"));
    }

    // Per piece and line total by the unit's size; 0 while empty, decimals with lines.
    void lineFigures() {
        auto form = loaded();
        QCOMPARE(form->totalItems().text(), QStringLiteral("0"));
        QCOMPARE(form->totalCost().text(), QStringLiteral("0"));
        addSugar(*form);
        QCOMPARE(form->details().size(), size_t(1));
        const auto& line = form->details()[0];
        QCOMPARE(*perPieceCost(line), 10.0);
        QCOMPARE(lineTotal(line), 240.0);
        QCOMPARE(form->totalItems().text(), QStringLiteral("2.0"));
        QCOMPARE(form->totalCost().text(), QStringLiteral("240.0"));
        QVERIFY(!form->selectedMeal() && !form->selectedUnit());
        QVERIFY(form->quantityController.text().isEmpty() && form->costController.text().isEmpty());

        auto zeroSize = line;
        zeroSize.unit->value = QStringLiteral("0");
        QVERIFY(!perPieceCost(zeroSize));
        auto noSize = line;
        noSize.unit->value = QStringLiteral("box");
        QCOMPARE(*perPieceCost(noSize), 120.0);
    }

    // A quantity that is not a number adds nothing.
    void unreadableQuantity() {
        auto form = loaded();
        addSugar(*form, QStringLiteral("2x"));
        QVERIFY(form->details().empty());
        QVERIFY(dialogs_->alerts.isEmpty());
    }

    // An edited row leaves its place for the new line at the end; a second tap releases it.
    void editingARow() {
        auto form = loaded();
        addSugar(*form, QStringLiteral("2"));
        addSugar(*form, QStringLiteral("3"));
        form->pickLine(0);
        QCOMPARE(form->editedLine(), std::optional<int>(0));
        QCOMPARE(form->quantityController.text(), QStringLiteral("2.0"));
        QCOMPARE(form->costController.text(), QStringLiteral("120.0"));
        QCOMPARE(form->selectedMeal()->id, OptInt(11));
        form->quantityController.setText(QStringLiteral("5"));
        form->addItemToDetails();
        QCOMPARE(form->details().size(), size_t(2));
        QCOMPARE(form->details()[0].unitQty, 3.0);
        QCOMPARE(form->details()[1].unitQty, 5.0);
        QVERIFY(!form->editedLine());

        form->pickLine(1);
        form->pickLine(1);
        QVERIFY(!form->editedLine());
        QCOMPARE(form->details().size(), size_t(2));
        form->remoteDetailItem(0);
        QCOMPARE(form->details().size(), size_t(1));
        QCOMPARE(form->details()[0].unitQty, 5.0);
    }

    // The body in the back-end's key order, the line under Details[0].
    void storeBody() {
        auto form = loaded();
        addSugar(*form);
        readyHeader(*form);
        pos::launch(form->store(false), "save");
        QVERIFY(backend_->waitForRequests(1));
        const auto& request = backend_->requests().front();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, kStorePath);
        QStringList fields = parts(request);
        QCOMPARE(fields.size(), 16);
        const QString date = fields.takeAt(8);
        QVERIFY2(
            QRegularExpression(QStringLiteral(R"(^Date=\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}$)"))
                .match(date)
                .hasMatch(),
            qPrintable(date));
        QCOMPARE(fields,
                 (QStringList{
                     "restaurant_id=2", "Type=ADD", "Customer_Code=", "CustomerType_Code=6",
                     "PrintName=", "ExtStore_Code=4", "BillAddress=", "Order_Items=", "isVIP=0",
                     "isForeigner=0", "Notes=", "Details[0][Product_Code]=11",
                     "Details[0][Unit_Code]=3", "Details[0][QTY]=2.0", "Details[0][Cost]=120.0"}));
    }

    // Reviewed without lines: sent, with no Details field.
    void storeWithoutLines() {
        auto form = loaded();
        readyHeader(*form);
        pos::launch(form->store(false), "save");
        QVERIFY(backend_->waitForRequests(1));
        QCOMPARE(parts(backend_->last()).size(), 12);
        QVERIFY(!parts(backend_->last()).join(' ').contains(QStringLiteral("Details")));
    }

    // Accepted: the form clears, its lists reload, and the print number, notes and date go out
    // again with the next transaction.
    void acceptedSave() {
        auto form = loaded();
        form->setPrintName(QStringLiteral("P-9"));
        form->setNotes(QStringLiteral("ملاحظة"));
        addSugar(*form);
        readyHeader(*form);
        serveFormLists();
        pos::launch(form->store(false), "save");
        QTRY_COMPARE(dialogs_->alerts.size(), 1);
        QCOMPARE(dialogs_->alerts[0].title, QStringLiteral("نجحت العملية!"));
        QCOMPARE(dialogs_->alerts[0].message, QStringLiteral("تم الحفظ"));
        QVERIFY(form->details().empty());
        QVERIFY(!form->selectedStore() && !form->isReviewed());
        QTRY_COMPARE(backend_->requests().size(), size_t(5));
        QVERIFY(pos::test::waitForRequestsToEnd());
        QCOMPARE(sent(*backend_).mid(1).join('\n').count(QStringLiteral("GET ")), 4);
        QCOMPARE(form->selectedClientType()->id, qint64(6));

        const QString firstDate = parts(backend_->requests()[0]).at(8);
        backend_->clearRequests();
        readyHeader(*form);
        pos::launch(form->store(false), "save");
        QVERIFY(backend_->waitForRequests(1));
        const QStringList again = parts(backend_->last());
        QVERIFY(again.contains(QStringLiteral("PrintName=P-9")));
        QVERIFY(again.contains(QStringLiteral("Notes=ملاحظة")));
        QCOMPARE(again.at(8), firstDate);
    }

    // Refused: the message shows and the form keeps everything.
    void refusedSave() {
        backend_->reply("POST", kStorePath, 200, R"({"status":false,"message":"المخزن مغلق"})");
        auto form = loaded();
        addSugar(*form);
        readyHeader(*form);
        pos::launch(form->store(false), "save");
        QTRY_COMPARE(dialogs_->alerts.size(), 1);
        QCOMPARE(dialogs_->alerts[0].title, QStringLiteral("فشلت العملية!"));
        QCOMPARE(dialogs_->alerts[0].message, QStringLiteral("المخزن مغلق"));
        QCOMPARE(form->details().size(), size_t(1));
        QVERIFY(form->selectedStore() && form->isReviewed());
    }

    // "حفظ وطباعة" prints the lines just saved once the back-end has accepted them, and
    // nothing when it refused; a second press while the save waits sends nothing.
    void saveAndPrint_data() {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted") << true;
        QTest::newRow("refused") << false;
    }

    void saveAndPrint() {
        QFETCH(bool, accepted);
        const printing::CaptureFolder capture;
        backend_->reply("POST", kStorePath,
                        {.status = 200,
                         .body = accepted ? R"({"status":true,"message":"تم الحفظ"})"
                                          : R"({"status":false,"message":"مرفوض"})",
                         .delayMs = 100});
        auto form = loaded();
        addSugar(*form);
        readyHeader(*form);
        pos::launch(form->store(true), "save");
        pos::launch(form->store(true), "save again");
        QTRY_COMPARE(dialogs_->alerts.size(), 1);
        QCOMPARE(postsTo(*backend_, kStorePath), 1);
        if (accepted) {
            QTRY_COMPARE(capture.files().size(), 1);
            const QString text =
                pos::test::pdfText(capture.path() + QLatin1Char('/') + capture.files().first());
            QVERIFY2(text.contains(QStringLiteral("فاتورة شراء")), qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("سكر")));
        } else {
            QVERIFY(backend_->waitUntilAnswered());
            QCOMPARE(capture.files().size(), 0);
        }
    }

    // The form goes while its save and then its lists are on their way.
    void leavingWhileSaving() {
        backend_->reply(
            "POST", kStorePath,
            {.status = 200, .body = R"({"status":true,"message":"تم"})", .delayMs = 200});
        auto form = loaded();
        addSugar(*form);
        readyHeader(*form);
        pos::launch(form->store(false), "save");
        QVERIFY(backend_->waitForRequests(1));
        form.reset();
        QVERIFY(pos::test::waitForRequestsToEnd());
        QVERIFY(dialogs_->alerts.isEmpty());

        backend_->reply("GET", kBranchesPath,
                        {.status = 200, .body = kBranchesReply, .delayMs = 200});
        auto gone = std::make_unique<Form>(InvTransactionTypes::issue);
        gone->onInit();
        QTRY_VERIFY(backend_->requests().size() >= 3);
        gone.reset();
        QVERIFY(pos::test::waitForRequestsToEnd());
    }

    // A branch whose stores leave out the chosen one clears it; another client drops the
    // address; damage and re-valuation hide the client box.
    void headerRules() {
        auto form = loaded();
        readyHeader(*form);
        RestaurantModel other;
        other.id = 5;
        other.stockId = 9;
        form->setBranch(other);
        QVERIFY(!form->selectedStore());
        QCOMPARE(form->branchStores().size(), size_t(1));

        CustomerSearchModel first;
        first.id = 1;
        CustomerAddressModel home;
        home.address = QStringLiteral("المعادي");
        form->setClient(first);
        form->setAddress(home);
        form->setClient(first);
        QVERIFY(form->address());
        CustomerSearchModel second;
        second.id = 2;
        form->setClient(second);
        QVERIFY(!form->address());

        QVERIFY(form->showsClient());
        form->setType(InvTransactionTypes::damage);
        QVERIFY(!form->showsClient());
        form->setType(InvTransactionTypes::recouncile);
        QVERIFY(!form->showsClient());
    }
};

POS_TEST(NewTransactionTest)
#include "new_transaction_test.moc"
