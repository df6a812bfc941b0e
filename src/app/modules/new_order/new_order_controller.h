#pragma once

#include "app/core/functions/cart_totals.h"
#include "app/core/functions/latest_load.h"
#include "app/core/functions/resend_guard.h"
#include "app/enums/new_order_params.h"
#include "app/enums/order_types.h"
#include "app/enums/payment_method.h"
#include "app/models/inventory/master_code_model.h"
#include "app/models/menue/category_model.h"
#include "app/models/order/master_data.h"
#include "app/models/order/order_details_model.h"
#include "app/models/public/customer_search_model.h"
#include "app/models/public/restaurant_model.h"
#include "app/models/zone/zone_model.h"
#include "app/modules/new_order/cart_rows.h"
#include "platform/core/clock.h"
#include "platform/core/held_rows.h"
#include "platform/core/input_handles.h"
#include "platform/core/navigation/route_entry.h"
#include "platform/core/observable.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTime>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

// The order taken or edited on "/new-order", in both tills, from the type, client and address
// step to the placing: every field the screens read and write, the catalogue they show, and the
// requests that load them and send the order.
class NewOrderController : public QObject {
    Q_OBJECT
public:
    // Without an argument the screen starts a new order; with an order id it edits that order.
    explicit NewOrderController(std::optional<NewOrderParams> params,
                                pos::Clock& clock = pos::Clock::system(),
                                QObject* parent = nullptr);
    ~NewOrderController() override;

    const std::optional<NewOrderParams>& params() const { return params_; }
    // The clock the schedule pickers ask for today and now.
    pos::Clock& clock() const { return clock_; }

    // The start: the order type and payment for who is signed in, then three loads that never
    // wait for each other (the catalogue, the order being edited, the tables and waiters).
    void onInit();
    // Zones, categories and units, then the branches (once) and the first category's
    // sub-categories and products. A list that fails to load stops the chain there.
    QCoro::Task<> getData();
    QCoro::Task<> getRestaurants();
    // The menu's products; a search typed into the menu says nothing when it fails.
    QCoro::Task<> getCategoryFood(qint64 categoryId,
                                  pos::LoadCause cause = pos::LoadCause::request);
    QCoro::Task<> getSubCategories(qint64 categoryId);
    QCoro::Task<> getPOSRequiredData();
    // Loads the order to edit; an order this user may not edit closes the screen.
    QCoro::Task<> getOrderDetails();
    // Rebuilds the cart from the edited order. False, with the screen closed, when a line's
    // product could not be read: a part of an order is never edited as if it were the whole.
    bool handleEditData();

    // The cart. While the order is being sent nothing adds, removes, changes or clears a line.
    void selectMeal(const MealModel& meal);
    // Appends a line made in the options sheet as it stands: no merging with an equal line.
    void addMealToCart(CartLine line);
    void removeMealFromCart(const CartLine& line);
    void changeItemQty(const CartLine& line, Number quantity);
    bool orderIsReady() const;
    // The place-order body, in the order the back-end reads it.
    nlohmann::ordered_json handledOrderData() const;
    // Sends the order once per press; with `isPrint` the stored order's receipt follows. When
    // the reply is lost the cart stays, the board's list is read again, and the same order asks
    // before it is sent a second time.
    QCoro::Task<> placeOrder(bool isPrint = false);
    // Empties the order for the next one; refused while an order is being sent.
    void unsetData();
    // The lines as values, for the totals.
    std::vector<SelectedMealModel> cartLines() const;
    // What the totals of this order depend on besides its cart.
    ReceiptTerms receiptTerms() const;
    // The delivery fee the body and the totals use.
    double deliveryFee() const;

    // The market till. A tap on a row of its items table picks that line for a new quantity,
    // or lets the picked one go.
    void pickLine(const CartLine& line);
    // Enter in the quantity input: a number above 0 becomes the picked line's quantity and the
    // input is ready for the next line; any other text changes nothing.
    void confirmLineQuantity(const QString& text);
    // The market till's client picker: another client drops the address of the one before.
    void pickMarketClient(const CustomerSearchModel& client);
    void pickMarketAddress(const CustomerAddressModel& address);

    // The client and address step.
    // The clients with that number: typed into the step (silent when it fails), or the edited
    // order's own.
    QCoro::Task<> getCustomers(QString text, pos::LoadCause cause = pos::LoadCause::request);
    void selectCustomer(const CustomerSearchModel& client);
    QCoro::Task<> addCustomer();
    QCoro::Task<> getCustomerAddresses();
    void selectAddress(const CustomerAddressModel& address);
    void selectAddressToEdit(const CustomerAddressModel& address);
    QCoro::Task<> addCustomerAddress();
    // The question stays open until the address is deleted, and its "نعم" sends nothing more
    // meanwhile; the address's delete button takes no press until the list is read again after.
    QCoro::Task<> deleteCustomerAddress(qint64 id);
    void selectSearchResultAddress(const ZoneModel& zone);
    // The zones whose name holds the text, whatever the letter case.
    std::vector<ZoneModel> zonesMatching(const QString& text) const;
    // Asks before deleting a saved address.
    void confirmDeleteAddress(const CustomerAddressModel& address);
    // The step's forward arrow: the alert of what is missing, or the point-of-sale page pushed.
    void goForward(pos::PageFactory pointOfSalePage);
    // Every change of the client number input.
    void typeCustomerPhone(const QString& text);

    // Rebuilds the screen parts that read the controller as a whole.
    void update() { Q_EMIT updated(); }

    pos::Observable<double> discount{0.0};
    pos::FormKey addressFormKey;
    pos::Observable<bool> isAddressLoading{false};
    pos::Observable<std::vector<CategoryModel>> categories;
    pos::Observable<OptInt> selectedCategoryId{std::nullopt};
    pos::Observable<OptInt> selectedSubCategoryId{std::nullopt};
    pos::FocusNode customerNameFocus;
    pos::TextController recipientNameController;
    pos::FocusNode customerPhoneFocus;
    pos::TextController contactPhoneController;
    pos::Observable<std::optional<CustomerAddressModel>> selectedAddress{std::nullopt};
    qint64 editedAddressId = 0;
    pos::Observable<std::vector<CustomerAddressModel>> addresses;
    // The addresses whose deletion is on its way.
    pos::HeldRows deletingAddresses;
    pos::FormKey customerFormKey;
    pos::Observable<bool> isCustomerLoading{false};
    OptText newCustomerPhone;
    OptText newCustomerName;
    pos::Observable<std::vector<CustomerSearchModel>> customers;
    pos::TextController deliveryFeeController;
    // "amount" or "percentage".
    pos::Observable<QString> discountType{QStringLiteral("amount")};
    pos::FocusNode apartmentFocus;
    pos::TextController apartmentController;
    pos::FocusNode floorFocus;
    pos::TextController floorController;
    pos::Observable<bool> isWholesale{false};
    pos::FocusNode landmarkFocus;
    pos::TextController landmarkController;
    pos::Observable<OptDecimal> latitude{std::nullopt};
    pos::Observable<OptDecimal> longitude{std::nullopt};
    pos::Observable<bool> isMealsLoading{false};
    pos::Observable<std::vector<MealModel>> meals;
    pos::Observable<std::optional<OrderDetailsModel>> editedOrder{std::nullopt};
    std::optional<int> orderId;
    pos::Observable<OrderTypes> orderType{OrderTypes::takeaway};
    OptText notes;
    OptText partiallyPaidAmount;
    pos::Observable<PaymentMethod> paymentMethod{PaymentMethod::cash};
    pos::TextController backupPhoneController;
    pos::Observable<bool> isLoading{false};
    pos::FocusNode lineQuantityFocus;
    pos::TextController lineQuantityController;
    pos::Observable<std::vector<RestaurantModel>> restaurants;
    pos::FocusNode propertyNumberFocus;
    pos::TextController propertyNumberController;
    pos::Observable<bool> isScheduled{false};
    pos::Observable<QDateTime> scheduleDate;
    pos::Observable<QTime> scheduleTime;
    OptText searchKey;
    pos::Observable<std::optional<CustomerSearchModel>> selectedCustomer{std::nullopt};
    pos::Observable<CartLine> selectedLine{nullptr};
    // The lines: every operation above changes the rows it touches, and only a reload resets.
    CartRows cart;
    pos::Observable<std::optional<RestaurantModel>> selectedRestaurant{std::nullopt};
    pos::Observable<std::optional<MasterData>> selectedTable{std::nullopt};
    pos::Observable<std::optional<MasterData>> selectedWaiter{std::nullopt};
    pos::Observable<std::vector<CategoryModel>> subCategories;
    pos::Observable<std::vector<MasterData>> tables;
    pos::Observable<std::vector<MasterCodeModel>> units;
    pos::Observable<std::vector<MasterData>> waiters;
    pos::Observable<std::vector<ZoneModel>> zones;
    // While a new client is being added, and while an address is being stored.
    pos::Observable<bool> isAddingCustomer{false};
    pos::Observable<bool> isSavingAddress{false};

Q_SIGNALS:
    void updated();

private:
    // True, with the user told, while the order is being sent and its cart must stay as sent.
    bool cartIsFrozen() const;
    void clearOrder();
    void refuseEdit();
    // The edited order's table, waiter and branch, whichever of them and the order came last.
    void matchEditedOrder();
    const Order* editedOrderRecord() const;
    QCoro::Task<> sendOrder(nlohmann::ordered_json body, bool isPrint);
    // After the order is stored: the receipt when asked, the board's reload and the way home.
    QCoro::Task<> finishPlacedOrder(qint64 placedId, bool isPrint);
    // The board's list, read again where the Part reads it after a placed order.
    void reloadBoard() const;
    void setFeeOf(const std::optional<Number>& fee);

    std::optional<NewOrderParams> params_;
    pos::Clock& clock_;
    pos::ResendGuard resend_{
        QStringLiteral("قد يكون الطلب قد حُفظ. راجع قائمة الطلبات قبل الإرسال مرة أخرى")};
    pos::LatestLoad zoneLoads_;
    pos::LatestLoad categoryLoads_;
    pos::LatestLoad restaurantLoads_;
    pos::LatestLoad mealLoads_;
    pos::LatestLoad subCategoryLoads_;
    pos::LatestLoad tableLoads_;
    pos::LatestLoad orderLoads_;
    pos::LatestLoad customerSearches_;
    pos::LatestLoad addressLoads_;
};
