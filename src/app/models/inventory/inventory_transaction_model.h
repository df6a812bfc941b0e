#pragma once

#include "app/enums/inv_transaction_types.h"
#include "app/models/box.h"
#include "app/models/inventory/master_code_model.h"
#include "app/models/menue/meal_model.h"
#include "app/models/public/customer_search_model.h"
#include "platform/core/json/value_fwd.h"

struct InventoryTransactionModel;

// A line of an inventory transaction. Quantities travel as decimal texts.
struct InventoryTransactionDetailModel {
    qint64 id = 0;
    qint64 headId = 0;
    qint64 productCode = 0;
    qint64 unitCode = 0;
    QString date;
    // The cost of the line's unit.
    Number cost;
    // The quantity in the line's unit.
    double unitQty = 0;
    double qtyStartManual = 0;
    double qtyStart = 0;
    double qtyDiffStart = 0;
    double qtyAdded = 0;
    double qtyIssued = 0;
    double qtyEndManual = 0;
    double qtyEnd = 0;
    double qtyDiffEnd = 0;
    QString createdAt;
    QString updatedAt;
    std::optional<MealModel> product;
    std::optional<MasterCodeModel> unit;
    // The header, when the reply nests it.
    std::optional<Box<InventoryTransactionModel>> head;

    static InventoryTransactionDetailModel fromJson(const reading::Value& json);

    // The names a line's row shows; empty where the reply left the product or the unit out.
    QString productName() const { return product ? product->name.value_or(QString()) : QString(); }
    QString unitName() const { return unit ? unit->name : QString(); }
};

// The header of an inventory transaction, with its lines.
struct InventoryTransactionModel {
    qint64 id = 0;
    QString code;
    // The party (client or supplier).
    qint64 customerCode = 0;
    // The document number the user typed.
    QString printName;
    QString date;
    // The store booked.
    qint64 extStoreCode = 0;
    QString billAddress;
    qint64 posStatusCode = 0;
    qint64 warmStatusCode = 0;
    qint64 customerTypeCode = 0;
    std::optional<CustomerSearchModel> user;
    std::vector<InventoryTransactionDetailModel> details;
    bool isVIP = false;
    bool isForeigner = false;
    bool isGoCheers = false;
    QString createdAt;
    QString updatedAt;
    // The transaction code ("INIT", "ADD", …).
    QString type;
    QString notes;

    static InventoryTransactionModel fromJson(const reading::Value& json);

    InvTransactionTypes transType() const { return getInvTransactionType(type); }
};
