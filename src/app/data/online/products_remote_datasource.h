#pragma once

#include "app/data/online/response_model.h"
#include "app/models/inventory/master_code_model.h"
#include "app/models/menue/category_model.h"
#include "app/models/menue/meal_parts.h"

#include <qcoro/qcorofwd.h>
#include <vector>

// The product form's values as storeProduct sends them.
struct ProductDraft {
    std::vector<AddOns> addOns;
    // The form's codes joined by ",".
    QString barcode;
    CategoryModel category;
    Number cost;
    OptText description = {};
    // None for a new product.
    OptInt id = {};
    // A newly picked image file; none keeps the product's image.
    OptText image = {};
    bool isInventory = false;
    bool isPos = false;
    Number minWholeSaleQty;
    QString name;
    QString nameEn;
    Number price;
    Number qty;
    std::optional<CategoryModel> subCategory = {};
    std::optional<MasterCodeModel> subUnit = {};
    std::optional<MasterCodeModel> unit = {};
    std::vector<Variations> variations;
    Number wholeSalePrice;
};

// Products and add-ons of the catalogue. Holds nothing: make one for each call.
class ProductsRemoteDatasource {
public:
    QCoro::Task<std::vector<AddOns>> getAddOns();
    // No id creates the add-on. The add-on calls are true exactly when the back-end answers 200.
    QCoro::Task<bool> storeAddons(OptInt id, QString name, Number price);
    QCoro::Task<bool> deleteAddons(qint64 id);
    // Never fails: false on any failure.
    QCoro::Task<bool> updateAddonsStatus(qint64 id, int status);

    // Creates the product, or changes it when the draft has an id; true when the back-end
    // answers 200. A picked image is compressed and sent as Base64.
    QCoro::Task<bool> storeProduct(ProductDraft draft);
    // True exactly when the back-end answers 200, so a refused change is noticed.
    QCoro::Task<bool> updatePrice(qint64 id, OptNumber minWholeSaleQty, OptNumber price,
                                  OptNumber qty, OptNumber wholeSalePrice);
    QCoro::Task<bool> updateStatus(qint64 id, bool active);
    QCoro::Task<ResponseModel> deleteProduct(qint64 id);
};

// The body storeProduct sends, with the image already encoded (none when no image was picked).
nlohmann::ordered_json productBody(const ProductDraft& draft, const OptText& imageBase64);
