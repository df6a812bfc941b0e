#include "app/models/inventory/inventory_transaction_model.h"

#include "app/models/reading/fields.h"

InventoryTransactionDetailModel
InventoryTransactionDetailModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    InventoryTransactionDetailModel m;
    m.id = f.integerOr("id", 0);
    m.headId = f.integerOr("Head_Id", 0);
    m.productCode = f.integerOr("Product_Code", 0);
    m.unitCode = f.integerOr("Unit_Code", 0);
    m.date = f.textOr("Date", {});
    m.cost = f.strictNumberOrZero("Cost");
    (void)f.strictNumberOrZero("Total");
    m.unitQty = f.quantityText("UnitQty");
    m.qtyStartManual = f.quantityText("Qty_Start_Manual");
    m.qtyStart = f.quantityText("Qty_Start");
    m.qtyDiffStart = f.quantityText("Qty_Diff_Start");
    m.qtyAdded = f.quantityText("Qty_Added");
    m.qtyIssued = f.quantityText("Qty_Issued");
    m.qtyEndManual = f.quantityText("Qty_End_Manual");
    m.qtyEnd = f.quantityText("Qty_End");
    m.qtyDiffEnd = f.quantityText("Qty_Diff_End");
    // Discounts and taxes of a line are checked for their kind; the line does not keep them.
    (void)f.textOr("Discount_Type", QStringLiteral("percentage"));
    (void)f.numberOr("Discount_Value", 0);
    (void)f.textOr("Taxes_Type", QStringLiteral("percentage"));
    (void)f.numberOr("Taxes_Value", 0);
    m.createdAt = f.textOr("created_at", {});
    m.updatedAt = f.textOr("updated_at", {});
    m.product = f.record<MealModel>("product");
    m.unit = f.record<MasterCodeModel>("unit");
    if (auto head = f.record<InventoryTransactionModel>("head"))
        m.head.emplace(std::move(*head));
    return m;
}

InventoryTransactionModel InventoryTransactionModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    InventoryTransactionModel m;
    m.id = f.integerOr("id", 0);
    m.code = f.textOr("Code", {});
    m.customerCode = f.integerOr("Customer_Code", 0);
    m.printName = f.textOr("PrintName", {});
    m.date = f.textOr("Date", {});
    m.extStoreCode = f.integerOr("ExtStore_Code", 0);
    m.billAddress = f.textOr("BillAddress", {});
    m.posStatusCode = f.integerOr("POSStatus_Code", 0);
    m.warmStatusCode = f.integerOr("WarmStatus_Code", 0);
    m.customerTypeCode = f.integerOr("CustomerType_Code", 0);
    m.user = f.record<CustomerSearchModel>("user");
    m.details = f.listOrEmpty<InventoryTransactionDetailModel>("details");
    m.isVIP = f.flag("isVIP");
    m.isForeigner = f.flag("isForeigner");
    m.isGoCheers = f.flag("isGoCheers");
    m.createdAt = f.textOr("created_at", {});
    m.updatedAt = f.textOr("updated_at", {});
    m.type = f.textOr("Type", {});
    m.notes = f.textOr("Notes", {});
    return m;
}
