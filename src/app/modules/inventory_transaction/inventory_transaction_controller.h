#pragma once

#include "app/core/functions/latest_load.h"
#include "app/enums/inv_transaction_types.h"
#include "app/models/inventory/inventory_transaction_model.h"
#include "app/models/inventory/master_code_model.h"
#include "app/models/public/customer_search_model.h"
#include "platform/core/held_rows.h"
#include "platform/core/observable.h"

#include <QDate>
#include <QObject>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

// The inventory transactions of one kind, found by store, dates, client and client type. The
// table stays empty until the first search; a filter change only sets the filter.
class InventoryTransactionController : public QObject {
    Q_OBJECT
public:
    explicit InventoryTransactionController(InvTransactionTypes transactionType,
                                            QObject* parent = nullptr);

    // Loads the two filter lists.
    void onInit();
    // The client types, then the stores; each list is empty when its read fails.
    QCoro::Task<> getData();
    // The search of "بحث": the latest search's reply fills the table. A failed search ends the
    // indicator and keeps the rows shown.
    QCoro::Task<> getRecords();
    // Sends the cancellation; the row leaves the table when the back-end agrees, otherwise its
    // message is shown. Its cancel icon takes no press meanwhile.
    QCoro::Task<> deleteRecord(InventoryTransactionModel record);
    // Asks first; "نعم" closes the question, then cancels.
    void confirmDelete(const InventoryTransactionModel& record);

    // The filters as the user sets them; the rows shown stay until the next search.
    void setType(InvTransactionTypes kind) { type.set(kind); }
    void setStore(const MasterCodeModel& store) { selectedStore.set(store); }
    void setFromDate(std::optional<QDate> date) { fromDate.set(date); }
    void setToDate(std::optional<QDate> date) { toDate.set(date); }
    void setClient(const CustomerSearchModel& picked) { client.set(picked); }
    // None is "الكل".
    void setClientType(std::optional<MasterCodeModel> clientType) {
        selectedClientType.set(std::move(clientType));
    }

    // "انشاء": every kind but the point of sale's, which the tills book themselves.
    bool canCreate() const { return type() != InvTransactionTypes::pos; }
    // Opens the new-transaction form for the kind listed.
    void openCreate() const;

    pos::Observable<InvTransactionTypes> type;
    pos::Observable<std::vector<InventoryTransactionModel>> records;
    pos::Observable<std::vector<MasterCodeModel>> stores;
    pos::Observable<std::optional<MasterCodeModel>> selectedStore{std::nullopt};
    pos::Observable<std::optional<QDate>> fromDate{std::nullopt};
    pos::Observable<std::optional<QDate>> toDate{std::nullopt};
    pos::Observable<std::optional<CustomerSearchModel>> client{std::nullopt};
    pos::Observable<std::vector<MasterCodeModel>> clientTypes;
    pos::Observable<std::optional<MasterCodeModel>> selectedClientType{std::nullopt};
    pos::Observable<bool> isLoading{false};
    // The transactions whose cancellation is on its way.
    pos::HeldRows cancelling;

private:
    pos::LatestLoad recordsLoad_{
        {.failureMessage = QStringLiteral("تعذر تحميل الحركات"), .isLoading = &isLoading}};
};

// The question before a transaction is cancelled, on the list and on its page.
QString cancelTransactionQuestion();
QString cancelTransactionTitle();
