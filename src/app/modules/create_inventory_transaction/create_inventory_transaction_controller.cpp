/*
 * Holds the new-transaction form as observables and turns it into a request. getData fills the
 * choice lists one after the other, the set and pick methods keep dependent choices in step, and
 * addItemToDetails moves the line form into details, from which the totals, the request body and
 * the printed document are computed. store checks the header and asks the resend guard, then send
 * posts the body and, once it is accepted, prints if asked and resets the form. The coroutines
 * check a QPointer after a wait before they touch members, because the form can close meanwhile.
 */
#include "app/modules/create_inventory_transaction/create_inventory_transaction_controller.h"

#include "app/core/functions/dates.h"
#include "app/core/functions/dialogs.h"
#include "app/core/functions/number_input.h"
#include "app/data/online/api_request.h"
#include "app/data/online/data_parser.h"
#include "app/data/online/end_points.h"
#include "app/data/online/inventory_remote_datasource.h"
#include "app/data/online/response_model.h"
#include "app/models/json_writing.h"
#include "app/modules/inventory_transaction/transaction_printing.h"
#include "platform/core/date_time_text.h"
#include "platform/core/number_text.h"
#include "platform/core/task_launcher.h"

#include <QLoggingCategory>
#include <QPointer>

namespace {

Q_LOGGING_CATEGORY(lcNewTransaction, "pos.inventory.new")

using nlohmann::ordered_json;

// An empty id or no match gives none. The entry is returned as a copy, so it stays valid when the
// list is replaced by a reload.
std::optional<MasterCodeModel> withId(const std::vector<MasterCodeModel>& list, OptInt id) {
    for (const MasterCodeModel& entry : list)
        if (id && entry.id == *id)
            return entry;
    return std::nullopt;
}

// Marks the form busy for one save's lifetime, whatever way the save ends.
class Saving {
public:
    explicit Saving(pos::Observable<bool>& flag, QObject* owner)
        : flag_(flag)
        , owner_(owner) {
        flag_.set(true);
    }
    // The owner can be destroyed while the request waits, and the flag is a member of it, so the
    // reference is followed only while owner_ is still set.
    ~Saving() {
        if (owner_)
            flag_.set(false);
    }
    Saving(const Saving&) = delete;
    Saving& operator=(const Saving&) = delete;

private:
    pos::Observable<bool>& flag_;
    QPointer<QObject> owner_;
};

} // namespace

// For a cost of 24, a unit value reading 12 gives 2, one that cannot be read gives 24, and 0 gives
// none instead of a division by zero.
std::optional<double> perPieceCost(const InventoryTransactionDetailModel& line) {
    const std::optional<Number> size =
        line.unit ? pos::readNumberInput(line.unit->value) : std::nullopt;
    const double divisor = size ? size->toDouble() : 1.0;
    if (divisor == 0)
        return std::nullopt;
    return line.cost.toDouble() / divisor;
}

double lineTotal(const InventoryTransactionDetailModel& line) {
    return line.cost.toDouble() * line.unitQty;
}

CreateInventoryTransactionController::CreateInventoryTransactionController(
    InvTransactionTypes transactionType, QObject* parent)
    : QObject(parent)
    , type(transactionType)
    , date(QDateTime::currentDateTime()) {}

void CreateInventoryTransactionController::onInit() {
    pos::launch(getData(), "transaction form lists");
}

QCoro::Task<> CreateInventoryTransactionController::getData() {
    // The launched task can outlive the controller, so each wait below is followed by a check
    // before a member is touched.
    QPointer<CreateInventoryTransactionController> guard(this);
    std::vector<MasterCodeModel> storeList =
        co_await InventoryRemoteDatasource().getMasterData(MasterDataKeys::store);
    if (!guard)
        co_return;
    stores.set(std::move(storeList));
    std::vector<MasterCodeModel> typeList =
        co_await InventoryRemoteDatasource().getMasterData(MasterDataKeys::clientType);
    if (!guard)
        co_return;
    clientTypes.set(std::move(typeList));
    // An empty list leaves the choice as it was, since front() needs at least one entry.
    if (!clientTypes().empty())
        selectedClientType.set(clientTypes().front());
    std::vector<RestaurantModel> branchList;
    // A failure here is reported but does not end the task: branches becomes empty, the branch
    // chosen earlier stays, and the units are still read.
    try {
        branchList = co_await DataParser().getRestaurants();
    } catch (const std::exception& error) {
        qCWarning(lcNewTransaction) << "reading the branches failed:" << error.what();
        if (guard)
            renderError(QStringLiteral("تعذر تحميل الفروع"));
    }
    if (!guard)
        co_return;
    branches.set(std::move(branchList));
    // Goes through setBranch and not straight to the observable, so that a store already chosen is
    // dropped when it does not belong to the first branch.
    if (!branches().empty())
        setBranch(branches().front());
    std::vector<MasterCodeModel> unitList =
        co_await InventoryRemoteDatasource().getMasterData(MasterDataKeys::units);
    if (!guard)
        co_return;
    units.set(std::move(unitList));
}

void CreateInventoryTransactionController::setBranch(const RestaurantModel& branch) {
    // Has to come first, because branchStores reads selectedBranch to decide whether the chosen
    // store still fits.
    selectedBranch.set(branch);
    if (selectedStore() && !withId(branchStores(), selectedStore()->id))
        selectedStore.set(std::nullopt);
}

void CreateInventoryTransactionController::setClient(const CustomerSearchModel& picked) {
    // Clients are compared by id, so picking the same one again keeps the address already chosen.
    if (!client() || client()->id != picked.id)
        address.set(std::nullopt);
    client.set(picked);
}

std::vector<MasterCodeModel> CreateInventoryTransactionController::branchStores() const {
    std::vector<MasterCodeModel> found;
    if (!selectedBranch())
        return found;
    // One pass over the loaded stores keeps their order and lists an entry once, even when both
    // ids of the branch are the same.
    for (const MasterCodeModel& entry : stores())
        if (entry.id == selectedBranch()->stockId || entry.id == selectedBranch()->damageStockId)
            found.push_back(entry);
    return found;
}

std::vector<MasterCodeModel> CreateInventoryTransactionController::productUnits() const {
    std::vector<MasterCodeModel> found;
    if (!selectedMeal())
        return found;
    // A product whose two units share one id gets a single entry here, not two.
    for (const MasterCodeModel& entry : units())
        if (entry.id == selectedMeal()->unitId || entry.id == selectedMeal()->subUnitId)
            found.push_back(entry);
    return found;
}

bool CreateInventoryTransactionController::showsClient() const {
    return type() != InvTransactionTypes::damage && type() != InvTransactionTypes::recouncile;
}

void CreateInventoryTransactionController::pickProduct(const MealModel& meal) {
    selectedMeal.set(meal);
    // Gives no unit while the units have not loaded or when the list lacks this id; the user then
    // has to choose one before the line can be added.
    selectedUnit.set(withId(units(), meal.unitId));
    // A product without a cost writes 0 over the field, so the cost of the product picked before
    // does not linger.
    costController.setText(meal.cost ? pos::decimalText(*meal.cost) : QStringLiteral("0"));
}

// The unit and cost come from the line and not from the product, so an edit starts from what was
// entered for it.
void CreateInventoryTransactionController::selectMeal(const InventoryTransactionDetailModel& line) {
    selectedMeal.set(line.product);
    selectedUnit.set(line.unit);
    quantityController.setText(pos::decimalText(line.unitQty));
    costController.setText(line.cost.text());
}

void CreateInventoryTransactionController::pickLine(int row) {
    if (row < 0 || size_t(row) >= details().size())
        return;
    // Releasing a row leaves the line form filled; adding it afterwards appends a new line, as no
    // row is marked for replacement any more.
    if (editedLine() == row) {
        editedLine.set(std::nullopt);
        return;
    }
    // Picking only marks the row. The line stays in details until addItemToDetails replaces it, so
    // an abandoned edit loses nothing.
    editedLine.set(row);
    selectMeal(details()[size_t(row)]);
}

void CreateInventoryTransactionController::addItemToDetails() {
    if (!lineFormKey.validate())
        return;
    // The product and the unit are choices held in observables, so they get their own checks and
    // messages after the form's validation.
    if (!selectedMeal()) {
        renderError(QStringLiteral("اختر المنتج"));
        return;
    }
    if (!selectedUnit()) {
        renderError(QStringLiteral("اختر الوحدة"));
        return;
    }
    const std::optional<Number> quantity = pos::readNumberInput(quantityController.text());
    const std::optional<Number> cost = pos::readNumberInput(costController.text());
    // Nothing has been changed up to here, so an unreadable number leaves the form and the table
    // as they were.
    if (!quantity || !cost)
        return;
    InventoryTransactionDetailModel line;
    line.productCode = selectedMeal()->id.value_or(0);
    line.unitCode = selectedUnit()->id;
    line.unitQty = quantity->toDouble();
    line.cost = Number(cost->toDouble());
    // One clock reading serves all the stamps of the line, so they agree even when midnight
    // passes.
    const QDateTime now = QDateTime::currentDateTime();
    line.date = pos::getDate(now);
    line.createdAt = pos::dateTimeText(now);
    line.updatedAt = line.createdAt;
    line.product = selectedMeal();
    line.unit = selectedUnit();
    // The mark is read and then cleared before the list changes, or it would point at whichever
    // line moves into that row.
    const std::optional<int> edited = editedLine();
    editedLine.set(std::nullopt);
    details.edit([&](std::vector<InventoryTransactionDetailModel>& lines) {
        // With lines A, B and C and row 0 picked, the table becomes B, C and the new line. The
        // bound check covers a mark beyond the end of the list.
        if (edited && size_t(*edited) < lines.size())
            lines.erase(lines.begin() + *edited);
        lines.push_back(std::move(line));
    });
    selectedMeal.set(std::nullopt);
    selectedUnit.set(std::nullopt);
    costController.clear();
    quantityController.clear();
}

// With row 2 picked, removing row 0 moves the mark to 1, removing row 2 clears it, and removing
// row 3 leaves it alone.
void CreateInventoryTransactionController::remoteDetailItem(int row) {
    if (row < 0 || size_t(row) >= details().size())
        return;
    // The picked row follows its line, or is released with it.
    if (editedLine() == row)
        editedLine.set(std::nullopt);
    else if (editedLine() && *editedLine() > row)
        editedLine.set(*editedLine() - 1);
    details.edit([row](std::vector<InventoryTransactionDetailModel>& lines) {
        lines.erase(lines.begin() + row);
    });
}

// Adds up quantities and not lines: quantities of 2 and 1.5 give 3.5.
Number CreateInventoryTransactionController::totalItems() const {
    if (details().empty())
        return Number(0);
    double sum = 0;
    for (const auto& line : details())
        sum += line.unitQty;
    return Number(sum);
}

// Two pieces at 10 and three at 5 give 35.
Number CreateInventoryTransactionController::totalCost() const {
    if (details().empty())
        return Number(0);
    double sum = 0;
    for (const auto& line : details())
        sum += lineTotal(line);
    return Number(sum);
}

// Needs a chosen branch and store, which are dereferenced unchecked; store() tests both first. The
// date is the one the form holds and not the clock, and the keys keep their order, so an unchanged
// form gives the same text each time, which lets the resend guard recognise a repeat.
ordered_json CreateInventoryTransactionController::storeBody() const {
    ordered_json lines = ordered_json::array();
    for (const auto& line : details())
        lines.push_back({{"Product_Code", line.productCode},
                         {"Unit_Code", line.unitCode},
                         {"QTY", line.unitQty},
                         {"Cost", line.cost.toDouble()}});
    // A missing client, client type or address goes in as JSON null, so its key is still present
    // in this object.
    ordered_json body{
        {"restaurant_id", nullable(selectedBranch()->id)},
        {"Type", invTransactionCode(type()).toStdString()},
        {"Customer_Code", client() ? nullable(client()->id) : ordered_json()},
        {"CustomerType_Code",
         selectedClientType() ? ordered_json(selectedClientType()->id) : ordered_json()},
        {"PrintName", nullable(printName)},
        {"ExtStore_Code", selectedStore()->id},
        {"BillAddress", address() ? nullable(address()->address) : ordered_json()},
        {"Order_Items", ""},
        {"Date", pos::dateTimeText(date()).toStdString()},
        {"isVIP", isVIP() ? 1 : 0},
        {"isForeigner", isForeigner() ? 1 : 0},
        {"Notes", nullable(notes)},
    };
    // An empty list sends no field at all.
    body["Details"] = std::move(lines);
    return body;
}

InventoryTransactionModel CreateInventoryTransactionController::printed() const {
    InventoryTransactionModel transaction;
    transaction.type = invTransactionCode(type());
    transaction.user = client();
    transaction.details = details();
    transaction.printName = printName.value_or(QString());
    // A missing store becomes 0, and the missing texts below become empty strings.
    transaction.extStoreCode = selectedStore() ? selectedStore()->id : 0;
    transaction.billAddress = address() ? address()->address.value_or(QString()) : QString();
    transaction.notes = notes.value_or(QString());
    return transaction;
}

QCoro::Task<> CreateInventoryTransactionController::store(bool print) {
    if (isSaving())
        co_return;
    if (!selectedStore()) {
        renderError(QStringLiteral("يجب اختيار المخزن"));
        co_return;
    }
    if (!selectedBranch()) {
        renderError(QStringLiteral("يجب اختيار الفرع"));
        co_return;
    }
    if (!isReviewed()) {
        renderError(QStringLiteral("لم يتم مراجعة السجل"));
        co_return;
    }
    QPointer<CreateInventoryTransactionController> guard(this);
    // This may run after the form has closed, so it captures the guarded pointer and not this. It
    // calls send and not store, which would put the same body before the guard again.
    const auto resend = [guard, print] {
        if (guard)
            pos::launch(guard->send(print), "the inventory transaction again");
    };
    // When the guard holds the body back, nothing is posted from here and the sending is left to
    // the callback.
    if (resend_.holdsBack(QByteArray::fromStdString(storeBody().dump()), resend))
        co_return;
    co_await send(print);
}

QCoro::Task<> CreateInventoryTransactionController::send(bool print) {
    // Tested again because the resend callback comes straight here, without passing the same test
    // in store().
    if (isSaving())
        co_return;
    QPointer<CreateInventoryTransactionController> guard(this);
    // Copied before the reply: a cleared form must not change what is printed.
    const InventoryTransactionModel document = printed();
    // Built once for the whole call: the guard must hear about the body that was posted, and the
    // form may be edited while the reply is awaited.
    const ordered_json body = storeBody();
    std::optional<ResponseModel> reply;
    std::optional<pos::FailureKind> failure;
    {
        // The enclosing block ends before the reply is handled, so isSaving is false again when a
        // message appears or the form is cleared.
        const Saving saving(isSaving, this);
        try {
            const pos::ApiReply sent =
                co_await ApiRequest::postRequest(body, endPoints().inventoryStore, true);
            reply = ResponseModel::fromMap(sent.data);
        } catch (const std::exception& error) {
            qCWarning(lcNewTransaction) << "saving the transaction failed:" << error.what();
            failure = pos::failureKind(error);
        }
    }
    if (!guard)
        co_return;
    resend_.ended(QByteArray::fromStdString(body.dump()), failure);
    // The transaction may have been booked, so neither the failure message nor the reset follows
    // and the entries stay in place.
    if (failure == pos::FailureKind::unknownOutcome)
        co_return;
    // Reached when the post or the reading of its reply threw; the entries are kept for another
    // try.
    if (!reply) {
        renderError(QStringLiteral("تعذر حفظ الحركة، حاول مرة أخرى"));
        co_return;
    }
    // A reply can arrive and still refuse the transaction; its own message is shown and the form
    // is left as it is.
    if (!reply->status) {
        renderError(reply->message);
        co_return;
    }
    if (print)
        printTransaction(document);
    unSetData();
    renderSuccess(reply->message);
}

void CreateInventoryTransactionController::unSetData() {
    details.set({});
    editedLine.set(std::nullopt);
    address.set(std::nullopt);
    selectedMeal.set(std::nullopt);
    selectedUnit.set(std::nullopt);
    client.set(std::nullopt);
    selectedClientType.set(std::nullopt);
    selectedStore.set(std::nullopt);
    isReviewed.set(false);
    // The reload also chooses the first client type and the first branch again, when those lists
    // are not empty.
    pos::launch(getData(), "transaction form lists");
}
