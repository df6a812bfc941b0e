#pragma once

#include "app/models/inventory/inventory_transaction_model.h"
#include "app/models/order/order_details_model.h"
#include "app/models/order/order_payment.h"
#include "platform/core/document/page.h"
#include "support/core/fake_backend.h"
#include "support/core/scoped_stores.h"

#include <QStringList>
#include <QTemporaryDir>
#include <qcoro/qcorotask.h>

class HomeController;

// Orders, boards and page readings the document tests share.
namespace printing {

// A fresh key-value store and a fake back-end signed in to, which accepts every status change.
// A board opened in it is signed out as it ends.
struct PrintWorld {
    PrintWorld();
    ~PrintWorld();

    pos::test::ScopedKeyValueStore store;
    pos::test::FakeBackend backend;
};

// The receipt's order as the order-details endpoint holds it: delivery order "A-5" (id 5) of
// 150 with a delivery charge of 20, created "2024-05-01T14:05:00Z", a customer, an address, a
// delivery man and two lines, 30 for 2 "Burger" (Large) and 15 for 1.5 "Fries", both with
// notes. `patch` (raw JSON text of an object) is merged over it, a null removing a key.
nlohmann::json orderJson(const char* patch = "{}");
Order order(const char* patch = "{}");

// A shift closed with 1200 in orders, "150.50" in the drawer and 0 to settle.
CloseShiftModel shift();
// An inventory line: `cost` for one `unit` (none when null) whose value is `value`.
InventoryTransactionDetailModel detail(double cost, double quantity, const char* product,
                                       const char* unit = nullptr, const char* value = nullptr);
// A transaction of `type` with "Supplier X": 12 a box of 12 for 2 boxes of flour, and 7.5 for 1
// of salt without a unit.
InventoryTransactionModel purchase(const QString& type = QStringLiteral("ADD"));

// A board that reads nothing by itself (its reloads still go out), with the configuration
// `configJson` and the owner "Omar Saleh" signed in.
HomeController& ownerBoard(const QByteArray& configJson);
// The same board with an employee signed in instead.
HomeController& employeeBoard(const QByteArray& configJson);

// Runs the print to its end; true when it failed with the print error, false when it printed.
bool failsToPrint(QCoro::Task<> print);

// Waits until the requests sent so far have ended, then forgets them: they are not the
// printer's.
void settleBoard(pos::test::FakeBackend& backend);

// The page's texts in the order they were laid out.
QStringList texts(const pos::document::Page& page);
// The first text that equals `text`; null when there is none.
const pos::document::PlacedText* find(const pos::document::Page& page, const QString& text);
// The texts that start with `prefix`.
QStringList startingWith(const pos::document::Page& page, const QString& prefix);

// Points printCaptureDir at a fresh folder for the scope's lifetime.
class CaptureFolder {
public:
    CaptureFolder();

    QString path() const { return dir_.path(); }
    // The PDFs written so far, by name.
    QStringList files() const;

private:
    QTemporaryDir dir_;
    pos::test::ScopedInstallationSettings saved_;
};

} // namespace printing
