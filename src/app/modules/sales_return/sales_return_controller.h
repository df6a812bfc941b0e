#pragma once

#include "app/core/functions/resend_guard.h"
#include "app/models/menue/selected_meal_model.h"
#include "app/models/order/order_details_model.h"
#include "platform/core/input_handles.h"
#include "platform/core/observable.h"

#include <QObject>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

// A line brought back. The table removes and picks lines by identity, so two lines of one
// product stay apart.
using ReturnLine = std::shared_ptr<SelectedMealModel>;

// "/sales-return": an order looked up by its number, the lines that come back with their
// quantities, and the return stored as an order of negative lines.
class SalesReturnController : public QObject {
    Q_OBJECT
public:
    explicit SalesReturnController(QObject* parent = nullptr);

    // Looks the typed number up and makes its lines the return's. A number that is not an order,
    // and an order that is itself a return, leave the table empty with the user told.
    QCoro::Task<> getOrderDetails();
    // A lower quantity for a line: taken only when it is above 0 and below the line's own.
    void changeQty(const ReturnLine& line, const QString& text);
    void removeItem(const ReturnLine& line);
    // A tap on a row: picks the line for a new quantity, or lets the picked one go.
    void pickLine(const ReturnLine& line);
    Number totalQty() const;
    double totalPrice() const;
    // The place-order body of the return, in the order the back-end reads it.
    nlohmann::ordered_json handledOrderData() const;
    // Stores the return once per confirmation; a refused one keeps its lines, and one whose reply
    // is lost keeps them too, saying it may be stored.
    QCoro::Task<> placeReturnOrder();
    // "تأكيد": asks first, then stores the return. After a lost reply the same lines ask whether
    // to send them again instead.
    void confirmReturn();

    void update() { Q_EMIT updated(); }

    pos::TextController serialController;
    pos::TextController quantityController;
    pos::FocusNode quantityFocus;
    pos::FormKey serialFormKey;
    pos::Observable<std::vector<ReturnLine>> returnLines;
    pos::Observable<ReturnLine> selectedLine{nullptr};
    pos::Observable<std::optional<OrderDetailsModel>> foundOrder{std::nullopt};
    // While the lookup runs, and while the return is being stored.
    pos::Observable<bool> isSearching{false};
    pos::Observable<bool> isPlacing{false};

Q_SIGNALS:
    void updated();

private:
    std::vector<SelectedMealModel> lineValues() const;
    // The return as it would be sent, for telling a second press of the same return.
    QByteArray returnContent() const;

    pos::ResendGuard resend_{
        QStringLiteral("قد يكون المرتجع قد سُجّل. راجع قائمة الطلبات قبل الإرسال مرة أخرى")};
};
