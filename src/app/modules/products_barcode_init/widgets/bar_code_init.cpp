/*
 * Builds the wide and the narrow form of the barcode screen from the same parts: branch picker,
 * filter tick, product list and barcode panel. The widgets decide nothing themselves: a tap, a
 * scan or typed text goes to the controller, and pos::follow brings the controller's changed
 * values back into the widgets. Because the picked product, the lists and the scanned code stay in
 * the controller, a form can be thrown away and built again at any time. The controller is held by
 * reference in the callbacks, so it has to outlive the forms.
 */
#include "app/modules/products_barcode_init/widgets/bar_code_init.h"

#include "app/core/constants/permission_keys.h"
#include "app/core/constants/styles.h"
#include "app/core/functions/permissions.h"
#include "app/core/widgets/branch_picker.h"
#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/end_drawer.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/progress_indicator.h"
#include "app/core/widgets/white_background.h"
#include "app/modules/products_barcode_init/products_barcode_init_controller.h"
#include "app/modules/products_barcode_init/widgets/menue_items.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/barcode_listener.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The panel's changing texts keep a fixed size whatever they show (a fixed height, and a width
// the panel gives them rather than one their text asks for), so that "حفظ" under them never
// moves when a product is picked or a code typed: a click aimed at it lands on it.
constexpr int kDescriptionLines = 3;

// Fixes the label's height from the font it has at this moment, so a label's own font must be set
// before the call. With a line spacing of 20 and no margins, three lines give a height of 60,
// whatever the text.
void keepPlace(QLabel* label, int lines) {
    label->setFixedHeight(label->fontMetrics().lineSpacing() * lines +
                          label->contentsMargins().top() + label->contentsMargins().bottom());
    // Ignored drops the text's own width from the layout's reckoning, so a long product name
    // cannot widen the panel.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The name and the description are hidden while no product is picked; without this their space
    // would close up and the widgets below would jump.
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
}

// No line ends in a blank: a right-to-left label moves such a line by the blank's width towards
// its start edge, and cut off its first letter there.
const QString kBarcodeSteps = QStringLiteral("خطوات تكويد عنصر:\n") +
                              QStringLiteral("1- يجب عليك اختيار المنتج من القائمة\n") +
                              QStringLiteral("2- سكان الباركود\n") +
                              QStringLiteral("3- اضغط زر حفظ");

// The picker is given the branches and the chosen one as they are now, so it does not follow later
// changes; barcodeBranchHolder replaces it instead.
QWidget* barcodeBranchPicker(ProductsBarcodeInitController& c, std::optional<int> width) {
    auto* picker = pos::branchPicker(
        c.restaurants(), c.selectedRestaurant(),
        [&c](const RestaurantModel& r) { c.chooseRestaurant(r); }, width);
    picker->setObjectName(QStringLiteral("branchPicker"));
    // Without the supervisor permission the branch can be seen but not changed. The permission is
    // checked again with each new picker.
    picker->setEnabled(checkPermission({permission::supervisor}));
    return picker;
}

// The branch picker, drawn again whenever the branches or the chosen one change.
QWidget* barcodeBranchHolder(ProductsBarcodeInitController& c, std::optional<int> width) {
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    // Choosing a branch sets selectedRestaurant, so this can run from inside the old picker's own
    // callback. That is why the old picker is hidden at once, to keep it from showing beside the
    // new one, but deleted only later.
    pos::follow({&c.restaurants, &c.selectedRestaurant}, holder, [&c, layout, width] {
        while (QLayoutItem* item = layout->takeAt(0)) {
            if (QWidget* old = item->widget()) {
                old->hide();
                old->deleteLater();
            }
            // takeAt gives up the layout item to the caller, and deleting the item leaves its
            // widget to deleteLater.
            delete item;
        }
        layout->addWidget(barcodeBranchPicker(c, width));
    });
    return holder;
}

// Tick and controller are tied both ways: barcoded sets the tick, and the user's click goes to
// setBarcoded.
QCheckBox* barcodedTick(ProductsBarcodeInitController& c) {
    auto* tick = new QCheckBox(QStringLiteral("تم التكويد"));
    tick->setObjectName(QStringLiteral("barcodedTick"));
    pos::follow(c.barcoded, tick, [tick](bool on) {
        // setChecked would emit toggled, and that would call setBarcoded and list the products
        // again for a change that came from the controller itself.
        const QSignalBlocker quiet(tick);
        tick->setChecked(on);
    });
    QObject::connect(tick, &QCheckBox::toggled, tick, [&c](bool on) { c.setBarcoded(on); });
    return tick;
}

// Keeps the product list in step with the controller.
void followMenueItems(ProductsBarcodeInitController& c, MenueItems* items) {
    // No selected category counts as 0, the id of the chip "الكل". A change of either value builds
    // the chips again, since the highlight is part of how a chip is made.
    pos::follow({&c.categories, &c.selectedCategoryId}, items, [&c, items] {
        items->setCategories(c.categories(), c.selectedCategoryId().value_or(0));
    });
    // New rows come first and the selection second, because the picked product may now stand in
    // another row or in none.
    pos::follow(c.meals, items, [&c, items] {
        items->setMeals(c.meals());
        items->setSelectedMeal(c.selectedMeal());
    });
    // A pick alone moves the highlight and leaves the rows as they are.
    pos::follow(c.selectedMeal, items, [&c, items] { items->setSelectedMeal(c.selectedMeal()); });
}

// The callbacks both forms share; each form then adds its own layout choices. onRemove has an
// effect only with showTable, as the cards offer no "حذف".
MenueItemsOptions barcodeMenueOptions(ProductsBarcodeInitController& c) {
    return {.onCategorySelected = [&c](qint64 id) { c.onCategorySelected(id); },
            .onMealSelected = [&c](const MealModel& meal) { c.onMealSelected(meal); },
            .onRemove = [&c](qint64 id) { c.askRemoveBarcode(id); }};
}

} // namespace

BarcodePanel::BarcodePanel(ProductsBarcodeInitController& c, QWidget* parent)
    : QWidget(parent)
    , code_(new QLabel) {
    setObjectName(QStringLiteral("barcodePanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    auto* chosen = new QFrame;
    chosen->setObjectName(QStringLiteral("chosenProduct"));
    // The selector names this one frame. A QLabel is a QFrame too, so a rule for the type would
    // draw the border around the labels inside as well.
    chosen->setStyleSheet(
        QStringLiteral("#chosenProduct { border: 1px solid #9E9E9E; border-radius: 8px; }"));
    auto* chosenColumn = new QVBoxLayout(chosen);
    auto* name = new QLabel;
    name->setObjectName(QStringLiteral("chosenName"));
    name->setFont(pos::styles().subtitle.font());
    auto* description = new QLabel;
    description->setObjectName(QStringLiteral("chosenDescription"));
    description->setWordWrap(true);
    // A short description stays at the top of its three reserved lines, on the side where the
    // layout direction starts.
    description->setAlignment(Qt::AlignTop | Qt::AlignLeading);
    keepPlace(name, 1);
    keepPlace(description, kDescriptionLines);
    pos::follow(c.selectedMeal, chosen, [name, description](const std::optional<MealModel>& meal) {
        name->setVisible(bool(meal));
        description->setVisible(bool(meal));
        name->setText(meal ? meal->name.value_or(QString()) : QString());
        description->setText(meal ? meal->description.value_or(QString()) : QString());
        // A description longer than its lines is cut there; the whole of it is a hover away.
        description->setToolTip(description->text());
    });
    chosenColumn->addWidget(name);
    chosenColumn->addWidget(description);
    auto* steps = new QLabel(kBarcodeSteps);
    steps->setObjectName(QStringLiteral("barcodeSteps"));
    steps->setWordWrap(true);
    chosenColumn->addWidget(steps);
    column->addWidget(chosen);

    auto* area = new QWidget;
    area->setObjectName(QStringLiteral("scanningArea"));
    auto* areaColumn = new QVBoxLayout(area);
    code_->setObjectName(QStringLiteral("scannedCode"));
    code_->setAlignment(Qt::AlignCenter);
    code_->setFont(pos::styles().title.font());
    // Two lines are reserved because a code such as 123 is shown under the word BARCODE, while
    // without a code that word stands alone.
    keepPlace(code_, 2);
    // An empty code is shown like a missing one.
    pos::follow(c.scannedBarcode, code_, [this](const std::optional<QString>& code) {
        code_->setText(code && !code->isEmpty() ? QStringLiteral("BARCODE:\n ") + *code
                                                : QStringLiteral("BARCODE"));
    });
    areaColumn->addWidget(code_);
    pos::FormTextFieldOptions field;
    field.label = QStringLiteral("باركود");
    // The field works on the controller's own text object, which stays when the view replaces the
    // form around it.
    field.controller = &c.barcodeController;
    field.required = false;
    field.action = [&c](const QString& text) { c.barcodeTyped(text); };
    auto* barcodeField = new pos::formTextField(field);
    barcodeField->setObjectName(QStringLiteral("barcodeField"));
    areaColumn->addWidget(barcodeField);
    auto* save =
        new pos::appButton({.caption = QStringLiteral("حفظ"),
                            .onTap = [&c] { pos::launch(c.saveBarCode(), "saving a barcode"); },
                            .height = 44});
    save->setObjectName(QStringLiteral("saveBarcode"));
    // While saving is true the button is off, so a second tap cannot start another save.
    pos::disableWhile(save, c.saving);
    areaColumn->addWidget(save);
    column->addWidget(area);
    column->addStretch(1);
    listener_ =
        new pos::BarcodeListener(area, [&c](const QString& code) { c.onBarcodeScanned(code); });
}

BarCodeInitDesktop::BarCodeInitDesktop(ProductsBarcodeInitController& c, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("barCodeInitDesktop"));
    auto* row = new QHBoxLayout(this);

    pos::FormTextFieldOptions search;
    search.label = QStringLiteral("ابحث");
    // A form built anew after a change of width starts with the search text the controller still
    // holds.
    search.initialValue = c.searchKey.value_or(QString());
    search.required = false;
    search.width = 224;
    search.action = [&c](const QString& text) { c.searchChanged(text); };
    search.onConfirm = [&c](const QString&) { c.searchSubmitted(); };
    auto* searchField = new pos::formTextField(search);
    searchField->setObjectName(QStringLiteral("searchField"));

    MenueItemsOptions options = barcodeMenueOptions(c);
    options.showTable = true;
    // MenueItems lays these out in this order and becomes their parent, so nothing here has to
    // delete them.
    options.filters = {barcodeBranchHolder(c, 168), searchField, barcodedTick(c)};
    items_ = new MenueItems(std::move(options));
    followMenueItems(c, items_);

    // The pages are chosen by index, so the order of adding matters: 0 is the indicator, 1 the
    // products. The filters and chips belong to items_ and are covered along with the table during
    // a load, but they are kept, not built again.
    auto* products = new QStackedWidget;
    products->setObjectName(QStringLiteral("productSide"));
    auto* waiting = new QWidget;
    auto* centred = new QVBoxLayout(waiting);
    centred->addWidget(new pos::ProgressIndicator, 0, Qt::AlignCenter);
    products->addWidget(waiting);
    products->addWidget(items_);
    pos::follow(c.isMealsLoading, products,
                [products](bool loading) { products->setCurrentIndex(loading ? 0 : 1); });
    row->addWidget(products, 3);
    row->addWidget(new BarcodePanel(c), 1);
}

BarCodeInitMobile::BarCodeInitMobile(ProductsBarcodeInitController& c, QWidget* parent)
    : QWidget(parent)
    , drawer_(nullptr) {
    setObjectName(QStringLiteral("barCodeInitMobile"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    auto* bar = new QHBoxLayout;
    auto* open = new pos::iconButton({.icon = QStringLiteral("menu")});
    open->setObjectName(QStringLiteral("openBarcodeDrawer"));
    bar->addWidget(open);
    bar->addStretch(1);
    column->addLayout(bar);
    // filters stays empty, so no filter row appears above the chips; the branch picker and the
    // tick go into the drawer instead.
    MenueItemsOptions options = barcodeMenueOptions(c);
    options.isMobile = true;
    items_ = new MenueItems(std::move(options));
    followMenueItems(c, items_);
    column->addWidget(items_, 1);

    drawer_ = new pos::EndDrawer(this);
    auto* panel = new QWidget;
    pos::whiteBackground(panel);
    auto* panelColumn = new QVBoxLayout(panel);
    panelColumn->addWidget(barcodeBranchHolder(c, std::nullopt));
    panelColumn->addWidget(barcodedTick(c));
    // The stretch gives the panel the height left under the picker and the tick.
    panelColumn->addWidget(new BarcodePanel(c), 1);
    drawer_->setContent(panel);
    // Picking a card only sets the selected product; the drawer is opened by this button.
    connect(open, &QPushButton::clicked, drawer_, &pos::EndDrawer::openDrawer);
}
