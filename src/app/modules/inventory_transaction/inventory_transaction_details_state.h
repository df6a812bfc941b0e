#pragma once

#include "app/models/inventory/inventory_transaction_model.h"
#include "platform/core/observable.h"

#include <QObject>
#include <optional>
#include <qcoro/qcorotask.h>

// One transaction read for its page, once, when the page opens; and its cancellation from there.
class InventoryTransactionDetailsState : public QObject {
    Q_OBJECT
public:
    explicit InventoryTransactionDetailsState(qint64 id, QObject* parent = nullptr);

    qint64 id() const { return id_; }
    // Reads the transaction. A failed read ends the loading without an item and tells the user.
    QCoro::Task<> initData();
    // Asks first; "نعم" sends the cancellation with the question still open (a second "نعم"
    // meanwhile sends nothing). The back-end agreeing closes the question, then the page; refusing
    // closes the question and shows its message.
    void confirmCancel();

    pos::Observable<bool> isLoading{true};
    pos::Observable<std::optional<InventoryTransactionModel>> item{std::nullopt};
    // The read failed: the page says so where the indicator was.
    pos::Observable<bool> failed{false};
    // The cancellation is on its way.
    pos::Observable<bool> isCancelling{false};

private:
    QCoro::Task<> cancel();

    qint64 id_;
};
