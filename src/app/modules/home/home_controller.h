#pragma once

#include "app/core/functions/latest_load.h"
#include "app/models/order/master_data.h"
#include "app/models/order/order_model.h"
#include "app/models/public/delivery_men_model.h"
#include "app/services/session/signed_in_state.h"
#include "platform/core/observable.h"

#include <QObject>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

class NewOrderAlert;

// The order board's controller. It reads who is signed in into the signed-in state it is given
// (registered beside it, living as long as it) and keeps the lists the board shows.
class HomeController : public QObject {
    Q_OBJECT
public:
    explicit HomeController(SignedInState& state, QObject* parent = nullptr);

    // Starts reading who is signed in, without waiting for it.
    void onInit();
    // The profile, then the configuration, then the employee's presets (a market cashier lands on
    // the point of sale above the board), then the board's loads. A failed request or a profile
    // without its "data" object stops here: nobody is signed in as far as the rules go, and an
    // error alert says so.
    QCoro::Task<> getProfile();
    // Reloads the orders with the board's filters. When reloads overlap the latest one wins: an
    // older reply neither replaces its rows nor ends its loading state. A failed reload keeps the
    // rows and the loading state, and the latest one's failure is told with an error alert. Never
    // throws.
    QCoro::Task<> getOrders();
    // A filter change: the choice is stored, then the orders reload with it. The board's pickers
    // call these; no view writes a filter itself.
    void chooseStatus(std::optional<QString> status);
    void chooseOrderType(std::optional<QString> type);
    void chooseTable(std::optional<MasterData> table);
    void chooseWaiter(std::optional<MasterData> waiter);
    // A row's order opens in its details, and the board reloads at once rather than when the
    // details close: the order may change there.
    void openOrder(int orderId);
    // Occupied tables, free tables and waiters, one request after the other.
    QCoro::Task<> getPOSRequiredData();
    // The delivery men who are enabled and active now.
    QCoro::Task<> getDeliveryMen();
    // Subscribes the board to the real-time order announcements, once, and only for an employee
    // holding the supervisor key; the subscription lasts as long as the board.
    void listenToPusher();
    // Moves the open order of fromTable to the free toTable. When the back-end agrees the board
    // reloads, tablesMoved() closes the dialog and the moved order's details open; a refusal shows
    // the back-end's message and changes nothing. Nothing is sent while a move is on its way.
    QCoro::Task<> transferTable();
    // Joins the order of fromTable into the order of toTable, with the outcome of a transfer.
    QCoro::Task<> mergeTable();

    // Sent as "status"; none shows every status.
    pos::Observable<std::optional<QString>> selectedStatus{std::nullopt};
    pos::Observable<std::vector<OrderModel>> orders;
    pos::Observable<std::vector<DeliveryMenModel>> deliveryMen;
    // "pos", "take_away" or "delivery"; none shows every type.
    pos::Observable<std::optional<QString>> selectedOrderType{std::nullopt};
    pos::Observable<bool> isLoading{true};
    // The signed-in state the board fills, under the names the board has always used for it.
    SignedInState& signedIn;
    pos::Observable<std::optional<ProfileModel>>& vendorProfile;
    std::optional<ConfigModel>& config;
    pos::Observable<std::optional<EmployeeProfileModel>>& employeeProfile;
    pos::Observable<int>& userType;
    pos::Observable<std::vector<MasterData>> occupiedTables;
    pos::Observable<std::vector<MasterData>> freeTables;
    pos::Observable<std::vector<MasterData>> waiters;
    pos::Observable<std::optional<MasterData>> selectedTable{std::nullopt};
    pos::Observable<std::optional<MasterData>> selectedWaiter{std::nullopt};
    pos::Observable<std::optional<MasterData>> fromTable{std::nullopt};
    pos::Observable<std::optional<MasterData>> toTable{std::nullopt};
    // True while a transfer or a merge is on its way; the dialogs' "تأكيد" waits for it.
    pos::Observable<bool> movingTables{false};
    pos::Observable<std::vector<qint64>>& notifiedOrderIds;

Q_SIGNALS:
    // A transfer or merge went through: whichever table dialog is open closes.
    void tablesMoved();

private:
    template <typename T> void chooseFilter(pos::Observable<T>& filter, T value);

    // The reloads of the orders: only the latest one's reply is shown.
    pos::LatestLoad ordersLoad_;
    // Made by the first listenToPusher() that qualifies; a child of the board.
    NewOrderAlert* newOrderAlert_ = nullptr;
};
