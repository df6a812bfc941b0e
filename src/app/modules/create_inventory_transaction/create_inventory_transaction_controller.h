#pragma once

#include "app/core/functions/resend_guard.h"
#include "app/enums/inv_transaction_types.h"
#include "app/models/inventory/inventory_transaction_model.h"
#include "app/models/inventory/master_code_model.h"
#include "app/models/menue/meal_model.h"
#include "app/models/public/customer_search_model.h"
#include "app/models/public/restaurant_model.h"
#include "platform/core/input_handles.h"
#include "platform/core/observable.h"

#include <QDateTime>
#include <QObject>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

// The cost of one base unit of a line: its cost over its unit's size. A unit without a size, or
// with one that is not a number, counts as 1; a size of 0 gives none.
std::optional<double> perPieceCost(const InventoryTransactionDetailModel& line);
// The line's cost times its quantity.
double lineTotal(const InventoryTransactionDetailModel& line);

// The form of a new inventory transaction: its header, its lines and their totals, and the
// save that books it. After a save the form stays open for the next transaction, keeping its
// kind, print number, notes and date.
class CreateInventoryTransactionController : public QObject {
    Q_OBJECT
public:
    explicit CreateInventoryTransactionController(InvTransactionTypes transactionType,
                                                  QObject* parent = nullptr);

    void onInit();
    // The stores, client types (the first chosen), branches (the first chosen) and units, one
    // after the other; a master-data list is empty when its read fails.
    QCoro::Task<> getData();

    // "اضافة": checks the line form and adds its line at the end of the table; an edited line
    // leaves its place for it.
    void addItemToDetails();
    // Fills the line form from a line.
    void selectMeal(const InventoryTransactionDetailModel& line);
    // The red icon of a row.
    void remoteDetailItem(int row);
    // A tap on a row: it is picked for editing, or released when it already was.
    void pickLine(int row);
    // A product from the picker: its retail unit (when loaded) and its cost fill the line form.
    void pickProduct(const MealModel& meal);

    // The number of units over all lines and their cost; whole 0 while there is none.
    Number totalItems() const;
    Number totalCost() const;

    // "حفظ" and "حفظ وطباعة". A press while a save waits is ignored. `print` prints the
    // transaction once the back-end has accepted it. After a lost reply the form stays as it is,
    // and the same transaction asks before it is sent again.
    QCoro::Task<> store(bool print);
    // Clears the lines, client, address, client type, store and review, then reloads the lists.
    void unSetData();

    // The header, as the user sets it.
    void setType(InvTransactionTypes kind) { type.set(kind); }
    // A branch whose stores exclude the chosen store clears it.
    void setBranch(const RestaurantModel& branch);
    void setStore(const MasterCodeModel& store) { selectedStore.set(store); }
    void setClientType(const MasterCodeModel& clientType) { selectedClientType.set(clientType); }
    // Another client drops the address held for the one before.
    void setClient(const CustomerSearchModel& picked);
    void setAddress(const CustomerAddressModel& picked) { address.set(picked); }
    void setUnit(const MasterCodeModel& unit) { selectedUnit.set(unit); }
    void setReviewed(bool reviewed) { isReviewed.set(reviewed); }
    void setPrintName(const QString& text) { printName = text; }
    void setNotes(const QString& text) { notes = text; }

    // The chosen branch's stores: its materials store and its damaged-goods store.
    std::vector<MasterCodeModel> branchStores() const;
    // The chosen product's retail and wholesale units.
    std::vector<MasterCodeModel> productUnits() const;
    // The client box is left out for damage and re-valuation.
    bool showsClient() const;
    // Both save buttons show full green only then; they take presses either way.
    bool isReadyToSave() const { return !details().empty() && isReviewed(); }

    pos::Observable<InvTransactionTypes> type;
    pos::Observable<std::vector<MasterCodeModel>> stores;
    pos::Observable<std::vector<MasterCodeModel>> clientTypes;
    pos::Observable<std::vector<MasterCodeModel>> units;
    pos::Observable<std::vector<RestaurantModel>> branches;
    pos::Observable<std::optional<RestaurantModel>> selectedBranch{std::nullopt};
    // The moment the form opened; every transaction saved from it carries it.
    pos::Observable<QDateTime> date;
    pos::Observable<std::optional<MasterCodeModel>> selectedStore{std::nullopt};
    pos::Observable<std::optional<MasterCodeModel>> selectedClientType{std::nullopt};
    pos::Observable<std::optional<CustomerSearchModel>> client{std::nullopt};
    pos::Observable<std::optional<CustomerAddressModel>> address{std::nullopt};
    pos::Observable<bool> isVIP{false};
    pos::Observable<bool> isForeigner{false};
    pos::Observable<std::vector<InventoryTransactionDetailModel>> details;
    // The row of the line picked for editing.
    pos::Observable<std::optional<int>> editedLine{std::nullopt};
    pos::FormKey lineFormKey;
    pos::FormKey headerFormKey;
    pos::TextController quantityController;
    pos::TextController costController;
    pos::Observable<std::optional<MealModel>> selectedMeal{std::nullopt};
    pos::Observable<std::optional<MasterCodeModel>> selectedUnit{std::nullopt};
    pos::Observable<bool> isReviewed{false};
    // None until the field is typed in.
    std::optional<QString> printName;
    std::optional<QString> notes;
    // A save waits for its reply.
    pos::Observable<bool> isSaving{false};

private:
    QCoro::Task<> send(bool print);
    // The multipart body of the save, in the back-end's key order.
    nlohmann::ordered_json storeBody() const;
    // The transaction as entered, for its document.
    InventoryTransactionModel printed() const;

    pos::ResendGuard resend_{
        QStringLiteral("قد تكون الحركة قد حُفظت. راجع قائمة الحركات المخزنية قبل الإرسال مرة أخرى")};
};
