#pragma once

#include "app/core/functions/latest_load.h"
#include "app/models/employee/profile_model.h"
#include "app/models/order/master_data.h"
#include "app/models/order/order_model.h"
#include "app/models/public/config_model.h"
#include "app/models/public/delivery_men_model.h"
#include "platform/core/observable.h"

#include <QObject>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

class NewOrderAlert;

// The user type of a board whose profile has not been read yet: neither the owner (1) nor an
// employee (2), so no permission test passes while it holds.
inline constexpr int userTypeUnknown = 0;

// The order board's controller, and the holder of who is signed in and of the vendor's
// configuration for every other screen, which find it by type in the registry.
class HomeController : public QObject {
    Q_OBJECT
public:
    explicit HomeController(QObject* parent = nullptr);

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
    // Occupied tables, free tables and waiters, one request after the other.
    QCoro::Task<> getPOSRequiredData();
    // The delivery men who are enabled and active now.
    QCoro::Task<> getDeliveryMen();
    // Subscribes the board to the real-time order announcements, once, and only for an employee
    // holding "supervisor"; the subscription lasts as long as the board.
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
    // Set when the owner signed in.
    pos::Observable<std::optional<ProfileModel>> vendorProfile{std::nullopt};
    // Replaced whole, never edited in place; the settings screen swaps in a branch's configuration.
    std::optional<ConfigModel> config;
    // Set when an employee signed in; its role's modules grant the permissions.
    pos::Observable<std::optional<EmployeeProfileModel>> employeeProfile{std::nullopt};
    // 1 for the owner, 2 for an employee, userTypeUnknown until the profile has been read.
    pos::Observable<int> userType{userTypeUnknown};
    pos::Observable<std::vector<MasterData>> occupiedTables;
    pos::Observable<std::vector<MasterData>> freeTables;
    pos::Observable<std::vector<MasterData>> waiters;
    pos::Observable<std::optional<MasterData>> selectedTable{std::nullopt};
    pos::Observable<std::optional<MasterData>> selectedWaiter{std::nullopt};
    pos::Observable<std::optional<MasterData>> fromTable{std::nullopt};
    pos::Observable<std::optional<MasterData>> toTable{std::nullopt};
    // True while a transfer or a merge is on its way; the dialogs' "تأكيد" waits for it.
    pos::Observable<bool> movingTables{false};
    // Orders announced by the real-time alert and not yet looked at.
    pos::Observable<std::vector<qint64>> notifiedOrderIds;

Q_SIGNALS:
    // A transfer or merge went through: whichever table dialog is open closes.
    void tablesMoved();

private:
    // The reloads of the orders: only the latest one's reply is shown.
    pos::LatestLoad ordersLoad_;
    // Made by the first listenToPusher() that qualifies; a child of the board.
    NewOrderAlert* newOrderAlert_ = nullptr;
};
