#pragma once

#include "app/data/online/end_points.h"
#include "app/models/field_types.h"

#include <QTime>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

// The records are only named here. A caller includes the header of the area it calls, which
// brings that area's records: data_parser_orders.h, data_parser_tables.h, data_parser_shift.h,
// data_parser_catalogue.h, data_parser_staff.h, data_parser_customers.h.
struct CloseShiftModel;
struct ConfigModel;
struct CustomerAddressModel;
struct CustomerSearchModel;
struct EmployeeModel;
struct LogModel;
struct MasterData;
struct MealModel;
struct OrderDetailsModel;
struct OrderModel;
struct OrderPayment;
struct RestaurantModel;
struct ZoneModel;

// The filters of the order lists; each goes into the query only when it is given.
struct OrdersQuery {
    QString endPoint = endPoints().allOrders;
    OptText status = {};
    // The order types this user may see, and every order status, as "types[]"/"statuses[]".
    bool typesFilter = true;
    bool statusFilter = true;
    OptText type = {};
    OptInt userId = {};
    OptInt adminId = {};
    OptInt deliveryManId = {};
    OptInt restaurantId = {};
    OptText fromDate = {};
    OptInt table_id = {};
    OptInt waiter_id = {};
    OptText toDate = {};
    std::optional<QTime> fromTime = {};
    std::optional<QTime> toTime = {};
    OptInt active = {};
    OptInt cashCollected = {};
    OptText scheduledFrom = {};
    OptText scheduledTo = {};
    OptText paymentMethod = {};
    // Also opens the same query as the web orders report in the browser.
    bool exportToExcel = false;
};

// The products of a category, one page at a time.
struct CategoryFoodFilters {
    OptInt barcoded = {};
    std::optional<bool> isInventory = {};
    std::optional<bool> isPos = {};
    int page = 1;
    OptInt status = {};
    OptInt stockInitiated = {};
};

// The extras of a saved address: the id of the address being edited and its position.
struct AddressExtras {
    OptInt id = {};
    OptDecimal lat = {};
    OptDecimal lng = {};
};

// The foundation's requests to the back-end, on the signed-in client. It holds nothing: make one
// for each call. A lost connection, or a reply that does not fit its records, ends a call with the
// error (pos::TransportError, reading::ReadError) unless the call says otherwise.
class DataParser {
public:
    // Orders
    QCoro::Task<std::vector<OrderModel>> getOrders(OrdersQuery query = {});
    QCoro::Task<OrderDetailsModel> getOrderDetails(qint64 orderId);
    // True exactly when the back-end answers 200.
    QCoro::Task<bool> updateOrderStatus(qint64 orderId, QString status);
    // The back-end's "success"; a reply without a boolean one is an error.
    QCoro::Task<bool> cancelOrder(qint64 orderId);
    QCoro::Task<> collectCash(std::vector<qint64> orderIds);

    // Tables, waiters, payments and logs
    QCoro::Task<std::vector<MasterData>> getMasterData(QString key, OptInt available = {});
    // "status" false is an empty list; a reply without a boolean "status" is an error.
    QCoro::Task<std::vector<OrderPayment>> getOrderPayments(QString fromDate, QString toDate,
                                                            OptInt orderId, OptText transactionRef,
                                                            OptInt userId);
    // False whenever the reply holds no boolean "status".
    QCoro::Task<bool> storeOrderPayment(OrderPayment payment);
    QCoro::Task<std::vector<LogModel>> getLogs(QString orderId);

    // The shift
    QCoro::Task<CloseShiftModel> closeShift(Number inHand);

    // Catalogue and configuration
    QCoro::Task<std::vector<MealModel>> getCategoryFood(qint64 categoryId, OptText key,
                                                        OptInt restaurantId,
                                                        CategoryFoodFilters filters = {});
    QCoro::Task<ConfigModel> getConfig(OptInt restaurantId = {});
    // Never fails: false unless the back-end answers a "status" of true.
    QCoro::Task<bool> storeConfig(ConfigModel config);

    // Staff and places
    QCoro::Task<std::vector<EmployeeModel>> getEmployees();
    QCoro::Task<std::vector<RestaurantModel>> getRestaurants();
    QCoro::Task<std::vector<ZoneModel>> getZones();

    // Customers and their addresses
    QCoro::Task<std::vector<CustomerSearchModel>> getCustomersSearch(QString search);
    // None when the back-end's reply names no new customer id: nothing was created.
    QCoro::Task<std::optional<CustomerSearchModel>> addCustomer(QString name, QString phone);
    QCoro::Task<std::vector<CustomerAddressModel>> getCustomerAddresses(qint64 userId);
    // True exactly when the back-end answers 200: the address was saved.
    QCoro::Task<bool> addCustomerAddress(QString address, QString contactPersonName,
                                         QString contactPersonNumber, QString otherPhone,
                                         double deliveryFee, QString floor, QString house,
                                         OptText landmark, QString road, qint64 userId,
                                         AddressExtras extras = {});
    QCoro::Task<> deleteCustomerAddress(qint64 id);
};
