/*
 * Holds what the product form shows and sends. getData starts the lists loading and initData
 * copies an edited product into the kept values and boxes; the replies then pick the matching
 * unit, category and add-ons, or the first unit and category for a new product. Typed text goes
 * into a box as it stands and into the kept number only when it reads as one, and prices and costs
 * are worked out from those numbers and the sub-unit's value. The loads run side by side and may
 * outlive the form, so their replies are checked before use. save() checks the choices, gathers
 * them into one draft and sends it.
 */
#include "app/modules/products/create_product_state.h"

#include "app/core/functions/dialogs.h"
#include "app/core/functions/media.h"
#include "app/core/functions/number_input.h"
#include "app/data/online/category_remote_datasource.h"
#include "app/data/online/inventory_remote_datasource.h"
#include "app/data/online/products_remote_datasource.h"
#include "platform/core/task_launcher.h"

#include <QDebug>
#include <QPointer>
#include <QScopeGuard>

namespace {

// Whole numbers times whole numbers stay whole (12 × 10 shows 120); anything else is a decimal
// (12 × 2.5 shows 30.0).
Number productTimes(const Number& a, const Number& b) {
    if (a.isInteger() && b.isInteger())
        return Number(a.toInteger() * b.toInteger());
    return Number(a.toDouble() * b.toDouble());
}

// The blank option a new group starts with and addVariationOption appends; its texts are set but
// empty.
Values productEmptyValue() {
    return Values{.label = QString(), .optionPrice = QString()};
}

} // namespace

CreateProductState::CreateProductState(std::optional<MealModel> meal, std::function<void()> onSaved,
                                       std::optional<bool> isInventory, QObject* parent)
    : QObject(parent)
    , meal_(std::move(meal))
    , onSaved_(std::move(onSaved))
    , isInventory_(isInventory) {}

QCoro::Task<> CreateProductState::getData() {
    loading.set(true);
    // Units and categories run on their own and only the add-ons are awaited, so the end of this
    // task does not mean that the first two have arrived.
    pos::launch(getUnits(), "the product form's units");
    pos::launch(getCategories(), "the product form's categories");
    auto show = [this](std::vector<AddOns> all) {
        addOns_.clear();
        for (AddOns& addOn : all) {
            // Only add-ons with status 1 are offered.
            if (addOn.status == 1)
                addOns_.push_back(std::move(addOn));
        }
        // The product's own add-ons are matched by name and the active copy is taken, so one that
        // is no longer active drops out of the choice. The break takes one match per name: if two
        // active add-ons share a name, the first is chosen.
        std::vector<AddOns> chosen;
        if (meal_ && meal_->addOns) {
            for (const AddOns& own : *meal_->addOns) {
                for (const AddOns& active : addOns_) {
                    if (active.name == own.name) {
                        chosen.push_back(active);
                        break;
                    }
                }
            }
        }
        // This replaces the whole choice, including anything ticked before the reply came.
        selectedAddOns.set(std::move(chosen));
    };
    co_await addOnsLoad_.run(ProductsRemoteDatasource().getAddOns(), show);
}

// A new product returns at once and keeps the defaults from the header. Each box is filled from
// the kept number's own text, so the two start out equal. retailCost_ must be set before the
// sub-units arrive, because getSubUnits multiplies it.
void CreateProductState::initData() {
    if (!meal_)
        return;
    const MealModel& m = *meal_;
    name_ = m.name;
    nameBox.setText(m.name.value_or(QString()));
    // The second translation becomes nameEn_; a list with fewer than two entries gives an empty
    // string.
    nameEn_ = m.translations && m.translations->size() >= 2
                  ? (*m.translations)[1].value.value_or(QString())
                  : QString();
    description_ = m.description;
    descriptionBox.setText(m.description.value_or(QString()));
    price_ = m.price ? Number(*m.price) : Number(0);
    priceBox.setText(price_.text());
    qty_ = m.qty ? Number(*m.qty) : Number(0);
    qtyBox.setText(qty_.text());
    variations_ = m.variations.value_or(std::vector<Variations>{});
    wholeSalePrice_ = m.wholeSalePrice.value_or(Number(0));
    wholeSalePriceBox.setText(wholeSalePrice_.text());
    // A missing minimum becomes 1, while the other missing numbers here become 0.
    minWholeSaleQty_ = m.wholeSaleQty.value_or(Number(1));
    minWholeSaleQtyBox.setText(minWholeSaleQty_.text());
    barcodeBox.setText(m.barcode.value_or(QString()));
    retailCost_ = m.cost ? Number(*m.cost) : Number(0);
    retailCostBox.setText(retailCost_.text());
    // The product record does not say which kinds it is.
    inventoryProduct.set(true);
    posProduct.set(true);
    // variations_ is a plain vector, so the form learns of the new groups only through this
    // signal.
    Q_EMIT variationsReshaped();
}

QCoro::Task<> CreateProductState::getUnits() {
    QPointer<CreateProductState> self(this);
    // Each call takes the next number, and a reply whose number is no longer the latest is
    // dropped. The self check comes first below, since the counter lives in an object that may be
    // gone after the wait.
    const quint64 load = ++unitsLoad_;
    std::vector<MasterCodeModel> all =
        co_await InventoryRemoteDatasource().getMasterData(MasterDataKeys::units);
    if (!self || load != self->unitsLoad_)
        co_return;
    std::vector<MasterCodeModel> retail;
    for (MasterCodeModel& candidate : all) {
        // Only entries whose value is exactly "1" are offered as the main unit; the others are
        // left out of units.
        if (candidate.value == QStringLiteral("1"))
            retail.push_back(std::move(candidate));
    }
    units.set(retail);
    if (!retail.empty()) {
        // A new product takes the first unit, an edited one the unit with its unitId. Without a
        // match the unit is set to none, and with no units at all it is left as it was.
        std::optional<MasterCodeModel> chosen;
        if (!meal_) {
            chosen = retail.front();
        } else {
            for (const MasterCodeModel& candidate : retail) {
                if (meal_->unitId == candidate.id)
                    chosen = candidate;
            }
        }
        unit.set(std::move(chosen));
    }
    // This comes after unit.set because getSubUnits reads the chosen unit for its parent id.
    co_await getSubUnits();
}

// Loads the units under the chosen one. Both getUnits and chooseUnit come here, so the counter
// matters: if unit A is asked for as load 1 and unit B as load 2, A's late reply finds the counter
// at 2 and stops before touching the list.
QCoro::Task<> CreateProductState::getSubUnits() {
    QPointer<CreateProductState> self(this);
    const quint64 load = ++subUnitsLoad_;
    const OptInt parentId = unit() ? OptInt(unit()->id) : std::nullopt;
    std::vector<MasterCodeModel> list = co_await InventoryRemoteDatasource().getMasterData(
        MasterDataKeys::units, {.parentId = parentId});
    if (!self || load != self->subUnitsLoad_)
        co_return;
    subUnits.set(list);
    // With no sub-units the earlier choice and both cost boxes stay as they are; chooseUnit clears
    // the choice beforehand for this reason.
    if (list.empty())
        co_return;
    std::optional<MasterCodeModel> chosen;
    if (!meal_) {
        chosen = list.front();
    } else {
        for (const MasterCodeModel& candidate : list) {
            if (meal_->subUnitId == candidate.id)
                chosen = candidate;
        }
    }
    subUnit.set(std::move(chosen));
    // The wholesale cost has no kept number, only this box. A retail cost of 5 and a sub-unit of
    // 12 fill it with 60.
    wholeSaleCostBox.setText(productTimes(retailCost_, subUnitValue()).text());
    // The cost the form sends is the one kept, so the box shows that one again.
    retailCostBox.setText(retailCost_.text());
}

// Shows the categories and picks one, then loads the sub-categories of that pick. The second load
// waits for the first because its parent id is the chosen category, and it is skipped when run()
// reports that nothing was shown.
QCoro::Task<> CreateProductState::getCategories() {
    auto show = [this](std::vector<CategoryModel> list) {
        categories.set(list);
        std::optional<CategoryModel> chosen;
        if (!meal_) {
            if (!list.empty())
                chosen = list.front();
        } else {
            for (const CategoryModel& candidate : list) {
                // Two empty optionals compare equal, so the id is tested first; otherwise a
                // category without an id could match a product without one.
                if (candidate.id && candidate.id == meal_->categoryId)
                    chosen = candidate;
            }
        }
        category.set(std::move(chosen));
    };
    QPointer<CreateProductState> self(this);
    const bool shown =
        co_await categoriesLoad_.run(CategoryRemoteDatasource().getCategories(), show);
    if (shown && self)
        co_await self->getSubCategories();
}

QCoro::Task<> CreateProductState::getSubCategories() {
    auto show = [this](std::vector<CategoryModel> list) {
        subCategories.set(list);
        // An empty list leaves subCategory untouched; chooseCategory has already cleared it when
        // the category changed.
        if (list.empty())
            return;
        std::optional<CategoryModel> chosen;
        if (!meal_) {
            chosen = list.front();
        } else {
            for (const CategoryModel& candidate : list) {
                if (candidate.id && candidate.id == meal_->subCategoryId)
                    chosen = candidate;
            }
        }
        subCategory.set(std::move(chosen));
    };
    // Without a category, or with one that has no id, the request goes out with parent 0.
    const OptInt parentId = category() && category()->id ? category()->id : OptInt(0);
    co_await subCategoriesLoad_.run(CategoryRemoteDatasource().getSubCategories(parentId), show);
}

// How many pieces the sub-unit holds, as a factor. No sub-unit, or a value that does not read as a
// number, gives 1, which leaves prices and costs unchanged. A readable 0 is returned as 0, so a
// caller that divides must check for it.
Number CreateProductState::subUnitValue() const {
    if (!subUnit())
        return Number(1);
    return pos::readNumberInput(subUnit()->value).value_or(Number(1));
}

// Price 10 and a sub-unit of 12 give 120. The result replaces a wholesale price typed by hand.
void CreateProductState::calculateWholeSalePrice() {
    wholeSalePrice_ = productTimes(subUnitValue(), price_);
    wholeSalePriceBox.setText(wholeSalePrice_.text());
}

// The reverse of the product in getSubUnits: a wholesale cost of 60 over a sub-unit of 12 gives a
// retail cost of 5. The division is done in doubles, so 50 over 12 keeps its fraction. Text that
// is no number leaves the retail cost alone.
void CreateProductState::calculatePartialCost() {
    const std::optional<Number> wholeSaleCost = pos::readNumberInput(wholeSaleCostBox.text());
    if (!wholeSaleCost)
        return;
    const double value = subUnitValue().toDouble();
    if (value == 0)
        return; // a unit of nothing divides nothing
    retailCost_ = Number(wholeSaleCost->toDouble() / value);
    retailCostBox.setText(retailCost_.text());
}

// A new group comes with one blank option, so there is a row to type into at once.
void CreateProductState::addVariation() {
    variations_.push_back(Variations{.name = QString(),
                                     .type = QStringLiteral("single"),
                                     .min = 0,
                                     .max = 0,
                                     .required = QStringLiteral("on"),
                                     .values = std::vector<Values>{productEmptyValue()}});
    Q_EMIT variationsReshaped();
}

void CreateProductState::addVariationOption(int group) {
    if (group < 0 || group >= int(variations_.size()))
        return;
    auto& values = variations_[size_t(group)].values;
    // A group may come without a list of values; one is created so that the option has somewhere
    // to go.
    if (!values)
        values.emplace();
    values->push_back(productEmptyValue());
    Q_EMIT variationsReshaped();
}

void CreateProductState::removeVariation(int group) {
    if (group < 0 || group >= int(variations_.size()))
        return;
    variations_.erase(variations_.begin() + group);
    Q_EMIT variationsReshaped();
}

// Both indexes are checked before erasing. Removing the last option leaves the group in place with
// an empty list.
void CreateProductState::removeVariationOption(int group, int value) {
    if (group < 0 || group >= int(variations_.size()))
        return;
    auto& values = variations_[size_t(group)].values;
    if (!values || value < 0 || value >= int(values->size()))
        return;
    values->erase(values->begin() + value);
    Q_EMIT variationsReshaped();
}

// This and the two option setters send no variationsReshaped, since typing changes a text and not
// the number of groups or options. An index out of range is ignored.
void CreateProductState::setVariationName(int group, const QString& text) {
    if (group >= 0 && group < int(variations_.size()))
        variations_[size_t(group)].name = text;
}

void CreateProductState::setOptionLabel(int group, int value, const QString& text) {
    if (group < 0 || group >= int(variations_.size()))
        return;
    auto& values = variations_[size_t(group)].values;
    if (values && value >= 0 && value < int(values->size()))
        (*values)[size_t(value)].label = text;
}

void CreateProductState::setOptionPrice(int group, int value, const QString& text) {
    if (group < 0 || group >= int(variations_.size()))
        return;
    auto& values = variations_[size_t(group)].values;
    if (values && value >= 0 && value < int(values->size()))
        (*values)[size_t(value)].optionPrice = text;
}

// Matches by id. The return right after erase is needed: the iterator is no longer valid, and
// going on would also add the add-on back.
void CreateProductState::_selectAddOn(const AddOns& addOn) {
    selectedAddOns.edit([&addOn](std::vector<AddOns>& chosen) {
        for (auto it = chosen.begin(); it != chosen.end(); ++it) {
            if (it->id == addOn.id) {
                chosen.erase(it);
                return;
            }
        }
        chosen.push_back(addOn);
    });
}

QCoro::Task<> CreateProductState::chooseUnit(MasterCodeModel chosen) {
    QPointer<CreateProductState> self(this);
    unit.set(std::move(chosen));
    // Cleared before the load, so a sub-unit of the previous unit cannot remain if the new one has
    // none.
    subUnit.set(std::nullopt);
    co_await getSubUnits();
    // The user changed the unit, so the first sub-unit is taken even for an edited product, whose
    // own subUnitId belongs to the saved unit.
    if (self && !self->subUnits().empty())
        self->subUnit.set(self->subUnits().front());
}

// The sub-unit is set first because both calculations read it. The wholesale cost in the box stays
// and the retail cost follows: 60 is 10 a piece with a sub-unit of 6 and 5 with one of 12.
void CreateProductState::chooseSubUnit(MasterCodeModel chosen) {
    subUnit.set(std::move(chosen));
    calculateWholeSalePrice();
    if (pos::readNumberInput(wholeSaleCostBox.text()))
        calculatePartialCost();
}

// The category is set before the load, which reads its id, and the old sub-category is cleared so
// it cannot be sent with the new category.
void CreateProductState::chooseCategory(CategoryModel chosen) {
    category.set(std::move(chosen));
    subCategory.set(std::nullopt);
    pos::launch(getSubCategories(), "the product form's sub-categories");
}

// Unreadable text stays in the box while price_ and the wholesale price keep their last values.
void CreateProductState::priceTyped(const QString& text) {
    priceBox.setText(text);
    if (const auto value = pos::readNumberInput(text)) {
        price_ = *value;
        calculateWholeSalePrice();
    }
}

// Leaves the wholesale cost box alone; costs are carried over while typing only from wholesale to
// retail.
void CreateProductState::retailCostTyped(const QString& text) {
    retailCostBox.setText(text);
    if (const auto value = pos::readNumberInput(text))
        retailCost_ = *value;
}

void CreateProductState::wholeSaleCostTyped(const QString& text) {
    wholeSaleCostBox.setText(text);
    calculatePartialCost();
}

// A price typed here holds until the price or the sub-unit changes, as either one calculates it
// anew.
void CreateProductState::wholeSalePriceTyped(const QString& text) {
    wholeSalePriceBox.setText(text);
    if (const auto value = pos::readNumberInput(text))
        wholeSalePrice_ = *value;
}

void CreateProductState::minWholeSaleQtyTyped(const QString& text) {
    minWholeSaleQtyBox.setText(text);
    if (const auto value = pos::readNumberInput(text))
        minWholeSaleQty_ = *value;
}

void CreateProductState::qtyTyped(const QString& text) {
    qtyBox.setText(text);
    if (const auto value = pos::readNumberInput(text))
        qty_ = *value;
}

void CreateProductState::barcodeScanned(const QString& code) {
    barcodeBox.setText(barcodeBox.text() + QLatin1Char(',') + code);
}

QCoro::Task<> CreateProductState::pickImage() {
    QPointer<CreateProductState> self(this);
    std::optional<QString> picked = co_await Media().galleryImage();
    // The form may have been closed while the picker was open.
    if (self)
        self->image.set(std::move(picked));
}

QCoro::Task<> CreateProductState::save() {
    // A second press while a save is running ends here, so one product is not sent twice.
    if (saving() || !formKey.validate())
        co_return;
    if (!category()) {
        renderError(QStringLiteral("الفئة مطلوبة"));
        co_return;
    }
    // The unit is required only for an inventory product; a product for the point of sale alone
    // may go without.
    if (inventoryProduct() && !unit()) {
        renderError(QStringLiteral("الوحدة مطلوبة"));
        co_return;
    }
    if (!inventoryProduct() && !posProduct()) {
        renderError(QStringLiteral("يجب تحديد نوع المنتج ( اختار واحدة علي الاقل )"));
        co_return;
    }
    // The draft copies the values before the wait, so typing during the save does not alter what
    // is sent. An edited product brings its id; a new one has none.
    ProductDraft draft{.addOns = selectedAddOns(),
                       .barcode = barcodeBox.text(),
                       .category = *category(),
                       .cost = retailCost_,
                       .description = description_,
                       .id = meal_ ? meal_->id : std::nullopt,
                       .image = image(),
                       .isInventory = inventoryProduct(),
                       .isPos = posProduct(),
                       .minWholeSaleQty = minWholeSaleQty_,
                       .name = name_.value_or(QString()),
                       .nameEn = nameEn_.value_or(QString()),
                       .price = price_,
                       .qty = qty_,
                       .subCategory = subCategory(),
                       .subUnit = subUnit(),
                       .unit = unit(),
                       .variations = variations_,
                       .wholeSalePrice = wholeSalePrice_};
    QPointer<CreateProductState> self(this);
    saving.set(true);
    // Runs on every way out from here, the failed one included, so the form does not stay locked.
    // It checks self because the form may be gone by then.
    auto done = qScopeGuard([self] {
        if (self)
            self->saving.set(false);
    });
    bool stored = false;
    try {
        stored = co_await ProductsRemoteDatasource().storeProduct(std::move(draft));
    } catch (const std::exception& error) {
        qWarning() << "storing a product failed:" << error.what();
        // The failure is logged in any case but shown only while the form exists, which stays open
        // with its values for another try.
        if (self)
            renderError(QStringLiteral("تعذر حفظ المنتج، تحقق من الاتصال"));
        co_return;
    }
    if (!self || !stored)
        co_return;
    // Copied before saved() is sent, because closing the form may destroy this object and onSaved_
    // with it.
    const auto onSaved = onSaved_;
    Q_EMIT saved();
    renderSuccess(QStringLiteral("تمت الحفظ بنجاح"));
    if (onSaved)
        onSaved();
}
