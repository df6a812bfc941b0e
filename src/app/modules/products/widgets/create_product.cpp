#include "app/modules/products/widgets/create_product.h"

#include "app/core/constants/colors.h"
#include "app/core/constants/styles.h"
#include "app/core/functions/permissions.h"
#include "app/core/widgets/badges.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/default_alert.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/flow_layout.h"
#include "app/core/widgets/form_buttons.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/picture_box.h"
#include "app/core/widgets/progress_indicator.h"
#include "app/core/widgets/white_background.h"
#include "app/modules/pos_categories/widgets/create_category.h"
#include "app/modules/products/create_product_state.h"
#include "app/modules/units/widgets/create_unit.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/barcode_listener.h"
#include "platform/ui/overlay.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>

namespace {

// The "اضافة" badge beside a picker, taking taps.
class ProductFormBadge : public pos::badgeWidget {
public:
    explicit ProductFormBadge(std::function<void()> onTap)
        : badgeWidget(pos::styles().smallWhite, 28)
        , onTap_(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (rect().contains(event->position().toPoint()))
            onTap_();
    }

private:
    std::function<void()> onTap_;
};

template <typename T>
QWidget* productPicker(const QString& caption, const std::vector<T>& choices,
                       const std::optional<T>& chosen, std::function<void(const T&)> onChanged,
                       const QString& objectName, std::function<void()> onAdd) {
    std::vector<pos::DropDownItem<T>> items;
    for (const T& choice : choices)
        items.push_back({choice, choice.name.value_or(QString())});
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* picker = new pos::DropDownButtonWidget<T>({.value = chosen,
                                                     .items = std::move(items),
                                                     .onChanged = std::move(onChanged),
                                                     .caption = caption});
    picker->setObjectName(objectName);
    row->addWidget(picker, 1);
    auto* badge = new ProductFormBadge(std::move(onAdd));
    badge->setObjectName(objectName + QStringLiteral("Add"));
    row->addWidget(badge, 0, Qt::AlignBottom);
    return box;
}

// Units carry their name as plain text; the pickers read names as the categories give them.
struct ProductUnitChoice {
    MasterCodeModel unit;
    std::optional<QString> name;
    friend bool operator==(const ProductUnitChoice& a, const ProductUnitChoice& b) {
        return a.unit == b.unit;
    }
};

std::vector<ProductUnitChoice> productUnitChoices(const std::vector<MasterCodeModel>& units) {
    std::vector<ProductUnitChoice> choices;
    for (const MasterCodeModel& unit : units)
        choices.push_back({unit, unit.name});
    return choices;
}

std::optional<ProductUnitChoice> productUnitChoice(const std::optional<MasterCodeModel>& unit) {
    if (!unit)
        return std::nullopt;
    return ProductUnitChoice{*unit, unit->name};
}

pos::formTextField* productField(const QString& label, pos::TextController* controller,
                                 std::function<void(const QString&)> action,
                                 const QString& objectName, bool number = false,
                                 bool required = true) {
    pos::FormTextFieldOptions options;
    options.label = label;
    options.controller = controller;
    options.action = std::move(action);
    options.required = required;
    if (number) {
        options.type = pos::KeyboardType::number;
        options.number = pos::NumberKind::decimal;
    }
    auto* field = new pos::formTextField(options);
    field->setObjectName(objectName);
    return field;
}

QLabel* productHeading(const QString& text) {
    auto* label = new QLabel(text);
    label->setFont(pos::styles().subtitle.font());
    return label;
}

} // namespace

CreateProduct::CreateProduct(std::optional<MealModel> meal, std::function<void()> onSaved,
                             std::optional<bool> isInventory, QWidget* parent)
    : QWidget(parent)
    , state_(new CreateProductState(std::move(meal), std::move(onSaved), isInventory, this))
    , column_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("createProduct"));
    pos::whiteBackground(this);
    // Narrow enough for a dialog in a 650-wide window, with the dialog's margins.
    setMinimumSize(520, 560);
    auto& s = *state_;
    for (pos::ObservableBase* shown : std::initializer_list<pos::ObservableBase*>{
             &s.loading, &s.inventoryProduct, &s.posProduct, &s.units, &s.subUnits, &s.unit,
             &s.subUnit, &s.categories, &s.subCategories, &s.category, &s.subCategory,
             &s.selectedAddOns, &s.image})
        connect(shown, &pos::ObservableBase::changed, this, &CreateProduct::rebuild);
    connect(&s, &CreateProductState::variationsReshaped, this, &CreateProduct::rebuild);
    connect(&s, &CreateProductState::saved, this, [this] { pos::Overlay::closeContaining(this); });
    // Only a market's form has a barcode box, and only a form with one hears the scanner.
    if (!isResetaurant())
        new pos::BarcodeListener(this, [&s](const QString& code) { s.barcodeScanned(code); });
    rebuild();
    pos::launch(s.getData(), "the product form's lists");
    s.initData();
}

const std::optional<MealModel>& CreateProduct::meal() const {
    return state_->meal();
}

void CreateProduct::rebuild() {
    QWidget* fresh = state_->loading() ? new pos::ProgressIndicator : buildBody();
    if (body_) {
        delete column_->replaceWidget(body_, fresh);
        // It may be the picker or tick box whose change redraws the form.
        body_->hide();
        body_->deleteLater();
    } else {
        column_->addWidget(fresh);
    }
    column_->setAlignment(fresh, state_->loading() ? Qt::AlignCenter : Qt::Alignment());
    body_ = fresh;
}

QWidget* CreateProduct::buildBody() {
    auto& s = *state_;
    auto* form = new pos::Form;
    form->setObjectName(QStringLiteral("productForm"));
    pos::whiteBackground(form);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    const std::optional<QString> address = s.meal() ? s.meal()->image : std::nullopt;
    column->addWidget(new pos::PictureBox(
        s.image(), address, [&s] { pos::launch(s.pickImage(), "a product's picture"); }));

    column->addWidget(productField(
        QStringLiteral("الاسم"), &s.nameBox, [&s](const QString& t) { s.nameTyped(t); },
        QStringLiteral("nameField")));
    column->addWidget(productField(
        QStringLiteral("الوصف"), &s.descriptionBox,
        [&s](const QString& t) { s.descriptionTyped(t); }, QStringLiteral("descriptionField"),
        false, false));
    if (s.inventoryProduct())
        column->addWidget(unitPickers());
    column->addWidget(categoryPickers());
    column->addWidget(numberInputs());

    if (!isResetaurant())
        column->addWidget(productField(QStringLiteral("باركود"), &s.barcodeBox, {},
                                       QStringLiteral("barcodeField")));
    const bool restaurantPos = isResetaurant() && s.posProduct();
    if (restaurantPos) {
        auto* heading = new QHBoxLayout;
        heading->addWidget(productHeading(QStringLiteral("الاختلافات")));
        auto* add = new pos::iconButton(
            {.onTap = [&s] { s.addVariation(); }, .icon = QStringLiteral("add")});
        add->setObjectName(QStringLiteral("addVariation"));
        heading->addWidget(add);
        heading->addStretch(1);
        column->addLayout(heading);
    }
    if (!s.variations().empty())
        column->addWidget(optionGroups());
    if (restaurantPos) {
        column->addWidget(productHeading(QStringLiteral("الإضافات")));
        column->addWidget(addOnChips());
    }
    column->addWidget(kindBoxes());
    s.formKey.attach([form = QPointer<pos::Form>(form)] { return !form || form->validate(); });

    // The inputs scroll; the buttons stay under them, whole, however long the form grows.
    auto* body = new QWidget;
    auto* parts = new QVBoxLayout(body);
    parts->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(form);
    parts->addWidget(scroll, 1);
    parts->addLayout(pos::formButtons({.onSave = [&s] { pos::launch(s.save(), "a product"); },
                                       .onCancel = [this] { pos::confirmDiscard(this); },
                                       .saving = &s.saving,
                                       .saveName = QStringLiteral("saveProduct"),
                                       .cancelName = QStringLiteral("cancelProduct")}));
    return body;
}

QWidget* CreateProduct::unitPickers() {
    auto& s = *state_;
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(productPicker<ProductUnitChoice>(
        QStringLiteral("وحدة التجزئة"), productUnitChoices(s.units()), productUnitChoice(s.unit()),
        [&s](const ProductUnitChoice& c) { pos::launch(s.chooseUnit(c.unit), "a retail unit"); },
        QStringLiteral("unitPicker"), [this] { openUnitForm(false); }));
    row->addWidget(productPicker<ProductUnitChoice>(
        QStringLiteral("وحدة الجملة"), productUnitChoices(s.subUnits()),
        productUnitChoice(s.subUnit()),
        [&s](const ProductUnitChoice& c) { s.chooseSubUnit(c.unit); },
        QStringLiteral("subUnitPicker"), [this] { openUnitForm(true); }));
    return box;
}

QWidget* CreateProduct::categoryPickers() {
    auto& s = *state_;
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(productPicker<CategoryModel>(
        QStringLiteral("الفئة الرئيسية "), s.categories(), s.category(),
        [&s](const CategoryModel& c) { s.chooseCategory(c); }, QStringLiteral("categoryPicker"),
        [this] { openCategoryForm(false); }));
    row->addWidget(productPicker<CategoryModel>(
        QStringLiteral("الفئة الفرعية "), s.subCategories(), s.subCategory(),
        [&s](const CategoryModel& c) { s.chooseSubCategory(c); },
        QStringLiteral("subCategoryPicker"), [this] { openCategoryForm(true); }));
    return box;
}

QWidget* CreateProduct::numberInputs() {
    auto& s = *state_;
    const bool inventory = s.inventoryProduct();
    std::vector<pos::formTextField*> fields;
    if (inventory) {
        fields.push_back(productField(
            QStringLiteral("تكلفة الجملة"), &s.wholeSaleCostBox,
            [&s](const QString& t) { s.wholeSaleCostTyped(t); },
            QStringLiteral("wholeSaleCostField"), true));
        fields.push_back(productField(
            QStringLiteral("تكلفة التجزئة"), &s.retailCostBox,
            [&s](const QString& t) { s.retailCostTyped(t); }, QStringLiteral("retailCostField"),
            true));
    }
    fields.push_back(productField(
        QStringLiteral("السعر"), &s.priceBox, [&s](const QString& t) { s.priceTyped(t); },
        QStringLiteral("priceField"), true));
    const size_t secondRow = fields.size();
    if (inventory) {
        fields.push_back(productField(
            QStringLiteral("سعر الجملة"), &s.wholeSalePriceBox,
            [&s](const QString& t) { s.wholeSalePriceTyped(t); },
            QStringLiteral("wholeSalePriceField"), true));
        fields.push_back(productField(
            QStringLiteral(" (بوحدة الجملة)اقل كمية للجملة"), &s.minWholeSaleQtyBox,
            [&s](const QString& t) { s.minWholeSaleQtyTyped(t); },
            QStringLiteral("minWholeSaleQtyField"), true));
        if (s.isNew())
            fields.push_back(productField(
                QStringLiteral("الكمية"), &s.qtyBox, [&s](const QString& t) { s.qtyTyped(t); },
                QStringLiteral("qtyField"), true));
    }
    auto* box = new QWidget;
    const bool narrow = window() && window()->width() < 700;
    if (!narrow) {
        // One row, sharing it, while the dialog holds them all; the last ones go on a second
        // line in a dialog too narrow for that, rather than off its edge.
        auto* row = new pos::FlowLayout(box, 6);
        row->setLinesFilled(true);
        for (pos::formTextField* field : fields)
            row->addWidget(field);
        return box;
    }
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    rows->addLayout(row);
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i == secondRow && inventory) {
            row = new QHBoxLayout;
            rows->addLayout(row);
        }
        row->addWidget(fields[i], 1, Qt::AlignTop);
    }
    return box;
}

QWidget* CreateProduct::optionGroups() {
    auto& s = *state_;
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("optionGroups"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    const auto& groups = s.variations();
    for (int g = 0; g < int(groups.size()); ++g) {
        const Variations& group = groups[size_t(g)];
        auto* title = new QHBoxLayout;
        pos::FormTextFieldOptions name;
        name.label = QStringLiteral("عنوان الاختلاف");
        name.initialValue = group.name.value_or(QString());
        name.action = [&s, g](const QString& t) { s.setVariationName(g, t); };
        auto* nameField = new pos::formTextField(name);
        nameField->setObjectName(QStringLiteral("variationName"));
        title->addWidget(nameField, 1, Qt::AlignTop);
        auto* remove = new pos::iconButton({.onTap = [&s, g] { s.removeVariation(g); },
                                            .icon = QStringLiteral("delete"),
                                            .color = pos::redColor});
        remove->setObjectName(QStringLiteral("removeVariation"));
        title->addWidget(remove, 0, Qt::AlignTop);
        column->addLayout(title);
        auto* heading = new QHBoxLayout;
        heading->addWidget(productHeading(QStringLiteral("الاختيارات")));
        auto* add = new pos::iconButton(
            {.onTap = [&s, g] { s.addVariationOption(g); }, .icon = QStringLiteral("add")});
        add->setObjectName(QStringLiteral("addVariationOption"));
        heading->addWidget(add);
        heading->addStretch(1);
        column->addLayout(heading);
        const std::vector<Values> values = group.values.value_or(std::vector<Values>{});
        for (int v = 0; v < int(values.size()); ++v) {
            auto* line = new QHBoxLayout;
            pos::FormTextFieldOptions label;
            label.label = QStringLiteral("اسم القيمة");
            label.initialValue = values[size_t(v)].label.value_or(QString());
            label.action = [&s, g, v](const QString& t) { s.setOptionLabel(g, v, t); };
            auto* labelField = new pos::formTextField(label);
            labelField->setObjectName(QStringLiteral("optionLabel"));
            line->addWidget(labelField, 1, Qt::AlignTop);
            pos::FormTextFieldOptions price;
            price.label = QStringLiteral("السعر الإضافي");
            price.initialValue = values[size_t(v)].optionPrice.value_or(QStringLiteral("0"));
            price.action = [&s, g, v](const QString& t) { s.setOptionPrice(g, v, t); };
            price.type = pos::KeyboardType::number;
            price.number = pos::NumberKind::decimal;
            auto* priceField = new pos::formTextField(price);
            priceField->setObjectName(QStringLiteral("optionPrice"));
            line->addWidget(priceField, 1, Qt::AlignTop);
            if (v > 0) {
                auto* drop =
                    new pos::iconButton({.onTap = [&s, g, v] { s.removeVariationOption(g, v); },
                                         .icon = QStringLiteral("delete"),
                                         .color = pos::redColor});
                drop->setObjectName(QStringLiteral("removeOption"));
                line->addWidget(drop, 0, Qt::AlignTop);
            }
            column->addLayout(line);
        }
    }
    return box;
}

QWidget* CreateProduct::addOnChips() {
    auto& s = *state_;
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("addOnChips"));
    auto* flow = new pos::FlowLayout(box, 8);
    for (const AddOns& addOn : s.addOns()) {
        bool chosen = false;
        for (const AddOns& picked : s.selectedAddOns())
            chosen = chosen || picked.id == addOn.id;
        auto* chip = new QPushButton(addOn.name.value_or(QString()));
        chip->setObjectName(QStringLiteral("addOnChip"));
        chip->setCheckable(true);
        chip->setChecked(chosen);
        chip->setCursor(Qt::PointingHandCursor);
        chip->setStyleSheet(
            chosen ? QStringLiteral("QPushButton{background:%1;color:white;border-radius:14px;"
                                    "padding:4px 12px;border:1px solid %1}")
                         .arg(pos::mainColor.name())
                   : QStringLiteral("QPushButton{background:white;color:%1;border-radius:14px;"
                                    "padding:4px 12px;border:1px solid %1}")
                         .arg(pos::greyColor.name()));
        connect(chip, &QPushButton::clicked, this, [&s, addOn] { s._selectAddOn(addOn); });
        flow->addWidget(chip);
    }
    return box;
}

QWidget* CreateProduct::kindBoxes() {
    auto& s = *state_;
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* note = new QLabel(QStringLiteral("يجب تحديد نوع المنتج ( اختار واحدة علي الاقل )"));
    note->setStyleSheet(QStringLiteral("color: #F44336;"));
    column->addWidget(note);
    auto* row = new QHBoxLayout;
    auto* inventory = new QCheckBox(QStringLiteral("منتج مخزن"));
    inventory->setObjectName(QStringLiteral("inventoryBox"));
    inventory->setChecked(s.inventoryProduct());
    connect(inventory, &QCheckBox::toggled, this, [&s](bool on) { s.setInventoryProduct(on); });
    row->addWidget(inventory);
    if (!s.isInventoryParam()) {
        auto* pointOfSale = new QCheckBox(QStringLiteral("منتج نقطة شراء"));
        pointOfSale->setObjectName(QStringLiteral("posBox"));
        pointOfSale->setChecked(s.posProduct());
        connect(pointOfSale, &QCheckBox::toggled, this, [&s](bool on) { s.setPosProduct(on); });
        row->addWidget(pointOfSale);
    }
    row->addStretch(1);
    column->addLayout(row);
    return box;
}

void CreateProduct::openUnitForm(bool wholesale) {
    QPointer<CreateProductState> state(state_);
    const int height = window() ? window()->height() : 600;
    if (!wholesale) {
        showDefaultAlert(new CreateUnit(
            std::nullopt,
            [state] {
                if (state)
                    pos::launch(state->getUnits(), "the product form's units");
            },
            height));
        return;
    }
    auto unitForm = std::make_shared<QPointer<QWidget>>();
    auto* form = new CreateUnit(
        state_->unit(),
        [state, unitForm] {
            if (state)
                pos::launch(state->getSubUnits(), "the product form's wholesale units");
            if (*unitForm)
                pos::Overlay::closeContaining(*unitForm);
        },
        height);
    *unitForm = form;
    showDefaultAlert(form);
}

void CreateProduct::openCategoryForm(bool sub) {
    QPointer<CreateProductState> state(state_);
    const int height = window() ? window()->height() : 600;
    const int width = window() ? window()->width() / 2 : 600;
    showDefaultAlert(new CreateCategory(
        std::nullopt,
        [state, sub] {
            if (!state)
                return;
            if (sub)
                pos::launch(state->getSubCategories(), "the product form's sub-categories");
            else
                pos::launch(state->getCategories(), "the product form's categories");
        },
        height, width));
}
