#pragma once

#include "app/core/functions/latest_load.h"
#include "app/models/inventory/master_code_model.h"
#include "app/models/menue/category_model.h"
#include "app/models/menue/meal_model.h"
#include "platform/core/input_handles.h"
#include "platform/core/observable.h"

#include <QObject>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

// What the product form keeps and sends: a new product, or the changes of one. The number boxes
// keep their texts in controllers, so a redrawn form shows what was typed; the kept numbers change
// only from text that reads as a number.
class CreateProductState : public QObject {
    Q_OBJECT
public:
    // `isInventory` is the opener's kind of list; when given, the point-of-sale box is not offered.
    CreateProductState(std::optional<MealModel> meal, std::function<void()> onSaved,
                       std::optional<bool> isInventory, QObject* parent = nullptr);

    // Starts the units and the categories, and waits for the add-ons.
    QCoro::Task<> getData();
    // The edited product's values into the kept ones.
    void initData();
    QCoro::Task<> getUnits();
    QCoro::Task<> getSubUnits();
    QCoro::Task<> getCategories();
    QCoro::Task<> getSubCategories();
    void calculateWholeSalePrice();
    void calculatePartialCost();
    void addVariation();
    void addVariationOption(int group);
    void removeVariation(int group);
    void removeVariationOption(int group, int value);
    void setVariationName(int group, const QString& text);
    void setOptionLabel(int group, int value, const QString& text);
    void setOptionPrice(int group, int value, const QString& text);
    // Adds the add-on to the chosen ones, or takes it out.
    void _selectAddOn(const AddOns& addOn);

    QCoro::Task<> chooseUnit(MasterCodeModel unit);
    void chooseSubUnit(MasterCodeModel unit);
    void chooseCategory(CategoryModel category);
    void chooseSubCategory(CategoryModel category) { subCategory.set(std::move(category)); }
    void setInventoryProduct(bool on) { inventoryProduct.set(on); }
    void setPosProduct(bool on) { posProduct.set(on); }

    // The number boxes, as typed.
    void priceTyped(const QString& text);
    void retailCostTyped(const QString& text);
    void wholeSaleCostTyped(const QString& text);
    void wholeSalePriceTyped(const QString& text);
    void minWholeSaleQtyTyped(const QString& text);
    void qtyTyped(const QString& text);
    void nameTyped(const QString& text) { name_ = text; }
    void descriptionTyped(const QString& text) { description_ = text; }
    // A code from the scanner goes after the box's text and a comma.
    void barcodeScanned(const QString& code);

    QCoro::Task<> pickImage();
    // Checks, then sends; a save the back-end takes closes the form (saved()), tells the user and
    // runs onSaved.
    QCoro::Task<> save();

    const std::optional<MealModel>& meal() const { return meal_; }
    const std::optional<bool>& isInventoryParam() const { return isInventory_; }
    bool isNew() const { return !meal_; }
    const std::vector<AddOns>& addOns() const { return addOns_; }
    const std::vector<Variations>& variations() const { return variations_; }
    const Number& price() const { return price_; }
    const Number& retailCost() const { return retailCost_; }
    const Number& wholeSalePrice() const { return wholeSalePrice_; }
    const Number& minWholeSaleQty() const { return minWholeSaleQty_; }
    const Number& qty() const { return qty_; }

    pos::Observable<std::vector<MasterCodeModel>> units;
    pos::Observable<std::vector<MasterCodeModel>> subUnits;
    pos::Observable<std::vector<CategoryModel>> categories;
    pos::Observable<std::vector<CategoryModel>> subCategories;
    pos::Observable<std::vector<AddOns>> selectedAddOns;
    pos::Observable<bool> inventoryProduct{true};
    pos::Observable<bool> posProduct{true};
    pos::Observable<std::optional<MasterCodeModel>> unit{std::nullopt};
    pos::Observable<std::optional<MasterCodeModel>> subUnit{std::nullopt};
    pos::Observable<std::optional<CategoryModel>> category{std::nullopt};
    pos::Observable<std::optional<CategoryModel>> subCategory{std::nullopt};
    pos::Observable<bool> loading{false};
    pos::FormKey formKey;
    pos::Observable<std::optional<QString>> image{std::nullopt};
    pos::Observable<bool> saving{false};

    pos::TextController nameBox;
    pos::TextController descriptionBox;
    pos::TextController wholeSaleCostBox;
    pos::TextController retailCostBox;
    pos::TextController priceBox{QStringLiteral("0")};
    pos::TextController wholeSalePriceBox;
    pos::TextController minWholeSaleQtyBox{QStringLiteral("1")};
    pos::TextController qtyBox{QStringLiteral("0")};
    pos::TextController barcodeBox;

Q_SIGNALS:
    // An option group or value came or went: the form redraws them.
    void variationsReshaped();
    // The back-end took the product: the form closes.
    void saved();

private:
    Number subUnitValue() const;

    std::optional<MealModel> meal_;
    std::function<void()> onSaved_;
    std::optional<bool> isInventory_;
    std::vector<Variations> variations_;
    std::vector<AddOns> addOns_;
    Number price_{0};
    Number retailCost_{0};
    Number qty_{0};
    Number wholeSalePrice_{0};
    Number minWholeSaleQty_{1};
    std::optional<QString> name_;
    std::optional<QString> nameEn_;
    std::optional<QString> description_;

    pos::LatestLoad addOnsLoad_{{.failureMessage = QStringLiteral("تعذر تحميل الإضافات"),
                                 .isLoading = &loading,
                                 .onFailure = pos::FailedLoad::keepsLoading}};
    pos::LatestLoad categoriesLoad_{{.failureMessage = QStringLiteral("تعذر تحميل الأقسام")}};
    pos::LatestLoad subCategoriesLoad_{{.failureMessage = QStringLiteral("تعذر تحميل الأقسام")}};
    quint64 unitsLoad_ = 0;
    quint64 subUnitsLoad_ = 0;
};
