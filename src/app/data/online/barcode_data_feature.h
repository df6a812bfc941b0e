#pragma once

#include "app/models/menue/meal_model.h"

#include <optional>
#include <qcoro/qcorotask.h>

// Finding a product by its barcode and setting or removing a product's barcode.
class BarcodeData {
public:
    virtual ~BarcodeData() = default;

    // The product with that barcode in the branch; none when the back-end knows none.
    virtual QCoro::Task<std::optional<MealModel>> getBarcodedItem(QString barcode,
                                                                  OptInt restaurantId) = 0;
    // Shows the outcome as a success or error alert.
    virtual QCoro::Task<> addBarCode(QString barcode, qint64 foodId, OptInt restaurantId) = 0;
    virtual QCoro::Task<bool> removeBarcode(qint64 productId) = 0;
};

// The back-end's barcode requests, on the signed-in client. Holds nothing: make one for each call.
// A reply without a boolean "status" ends a call with the error.
class BarcodeDataFeature final : public BarcodeData {
public:
    QCoro::Task<std::optional<MealModel>> getBarcodedItem(QString barcode,
                                                          OptInt restaurantId) override;
    QCoro::Task<> addBarCode(QString barcode, qint64 foodId, OptInt restaurantId) override;
    QCoro::Task<bool> removeBarcode(qint64 productId) override;
};
