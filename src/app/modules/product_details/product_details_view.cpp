/*
 * Builds the product's screen from the controller found in the registry: a chart panel and a row
 * of choices in a scrolling grid. The widgets read the controller's observables once when built
 * and again on changed, and what the user picks goes back through the controller's choose methods.
 * The chart and the unit choice are not updated in place: a fresh widget takes over the old one's
 * layout slot, and chartArea_ and unitChoice_ point at the one now shown. Both pointers must
 * already sit in a layout before showConsumption or rebuildUnitChoice first runs.
 */
#include "app/modules/product_details/product_details_view.h"

#include "app/core/constants/colors.h"
#include "app/core/widgets/bar_chart.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/customized_appbar.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/flow_layout.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/search_component.h"
#include "app/core/widgets/white_background.h"
#include "app/modules/pickers/widgets/search_products_widget.h"
#include "app/modules/product_details/product_details_controller.h"
#include "platform/core/navigation/registry.h"
#include "platform/ui/overlay.h"
#include "platform/ui/overlay_host.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <memory>

namespace {

// The name is itself optional, so no product and a product without a name both come out as
// nullopt.
std::optional<QString> productName(const std::optional<MealModel>& product) {
    return product ? product->name : std::nullopt;
}

} // namespace

ProductDetailsView::ProductDetailsView()
    : controller_(pos::Registry::find<ProductDetailsController>()) {
    setObjectName(QStringLiteral("productDetailsView"));
    pos::whiteBackground(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new pos::CustomizedAppbar(true));

    auto* content = new QWidget;
    pos::whiteBackground(content);
    // Two rows of two equal halves: the chart at the start of the first, the recipe line at
    // the end of the second.
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setSpacing(16);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->addWidget(chartPanel(), 0, 0, Qt::AlignTop);
    grid->addWidget(recipeLineRow(), 1, 1, Qt::AlignTop);
    // The empty third row takes the spare height, which keeps the two filled rows at the top of a
    // tall window.
    grid->setRowStretch(2, 1);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content follow the viewport's width, so the two halves widen and narrow with the
    // window.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    pos::whiteBackground(scroll->viewport());
    column->addWidget(scroll, 1);
}

QWidget* ProductDetailsView::chartPanel() {
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("chartPanel"));
    // The selector names the panel, since a bare border rule would also reach the title and the
    // chart inside it.
    panel->setStyleSheet(QStringLiteral("#chartPanel { border: 1px solid #E0E0E0; }"));
    auto* column = new QVBoxLayout(panel);
    auto* title = new QLabel(QStringLiteral("الاستهلاك اليومي للمنتج"));
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    column->addWidget(title);
    chartArea_ = new QWidget;
    column->addWidget(chartArea_);
    // Draws what the controller holds by now; the connection below only tells of later changes.
    showConsumption();
    connect(&controller_->dailyConsumption, &pos::ObservableBase::changed, this,
            &ProductDetailsView::showConsumption);
    return panel;
}

// Swaps the whole chart area for a new chart, or for a text when there are no rows, so the two
// never show together.
void ProductDetailsView::showConsumption() {
    auto& c = *controller_;
    QWidget* fresh = nullptr;
    if (c.dailyConsumption().empty()) {
        auto* none = new QLabel(QStringLiteral("لا يوجد بيانات متاحة لعرضها"));
        none->setObjectName(QStringLiteral("noConsumption"));
        none->setAlignment(Qt::AlignCenter);
        fresh = none;
    } else {
        auto* chart = new pos::BarChart(pos::greenColor);
        chart->setObjectName(QStringLiteral("consumptionChart"));
        std::vector<pos::BarChartRow> rows;
        for (const auto& bar : c.chartBars())
            rows.push_back({bar.label, bar.value});
        chart->setRows(std::move(rows));
        fresh = chart;
    }
    // replaceWidget hands back the layout item that held the old widget, and the caller has to
    // delete it. The old widget itself is not deleted by this and still has its parent, hence the
    // deleteLater that follows.
    delete chartArea_->parentWidget()->layout()->replaceWidget(chartArea_, fresh);
    chartArea_->deleteLater();
    chartArea_ = fresh;
}

QWidget* ProductDetailsView::recipeLineRow() {
    auto& c = *controller_;
    // Side by side, sharing the half, while they fit; the others on the next line.
    auto* row = new QWidget;
    auto* layout = new pos::FlowLayout(row, 8);
    layout->setItemsOnLineBottom(true);
    layout->setLinesFilled(true);
    auto* sale = new pos::SearchComponent({.text = productName(c.saleProduct()),
                                           .hint = QStringLiteral("منتج البيع"),
                                           .onTap = [this] { pickProduct(true); }});
    sale->setObjectName(QStringLiteral("saleProduct"));
    // The field is the connection's context, so the connection ends with it and the lambda never
    // writes to a deleted field.
    connect(&c.saleProduct, &pos::ObservableBase::changed, sale,
            [sale, &c] { sale->setText(productName(c.saleProduct())); });
    layout->addWidget(sale);
    auto* inventory = new pos::SearchComponent({.text = productName(c.inventoryProduct()),
                                                .hint = QStringLiteral("منتج المخزن"),
                                                .onTap = [this] { pickProduct(false); }});
    inventory->setObjectName(QStringLiteral("inventoryProduct"));
    connect(&c.inventoryProduct, &pos::ObservableBase::changed, inventory,
            [inventory, &c] { inventory->setText(productName(c.inventoryProduct())); });
    layout->addWidget(inventory);
    // The choice is drawn anew inside its own place in the row.
    auto* unitPlace = new QWidget;
    auto* place = new QVBoxLayout(unitPlace);
    place->setContentsMargins(0, 0, 0, 0);
    unitChoice_ = new QWidget;
    place->addWidget(unitChoice_);
    layout->addWidget(unitPlace);
    rebuildUnitChoice();
    // The units and the sale product decide what is offered, and selectedUnit decides which one is
    // marked. A choice made in the drop-down itself also comes back here through selectedUnit.
    for (pos::ObservableBase* shown :
         std::initializer_list<pos::ObservableBase*>{&c.units, &c.saleProduct, &c.selectedUnit})
        connect(shown, &pos::ObservableBase::changed, this, &ProductDetailsView::rebuildUnitChoice);
    pos::FormTextFieldOptions quantity;
    quantity.label = QStringLiteral("الكمية");
    quantity.controller = &c.quantityController;
    quantity.type = pos::KeyboardType::number;
    quantity.number = pos::NumberKind::decimal;
    quantity.required = false;
    auto* quantityField = new pos::formTextField(quantity);
    quantityField->setObjectName(QStringLiteral("quantityField"));
    layout->addWidget(quantityField);
    // No request of the back-end stores a recipe line, so the button offers nothing yet.
    auto* add = new pos::appButton(
        {.color = pos::greenColor, .height = 44, .width = 44, .icon = QStringLiteral("add")});
    add->setObjectName(QStringLiteral("addRecipeLine"));
    add->setEnabled(false);
    layout->addWidget(add);
    return row;
}

void ProductDetailsView::rebuildUnitChoice() {
    auto& c = *controller_;
    std::vector<pos::DropDownItem<qint64>> items;
    // A copy, also kept by onChanged below: a chosen id is looked up among the units this
    // drop-down was built with, even if the controller's list has changed meanwhile.
    const std::vector<MasterCodeModel> offered = c.saleUnits();
    for (const MasterCodeModel& unit : offered)
        items.push_back({unit.id, unit.name});
    auto* fresh = new pos::DropDownButtonWidget<qint64>(
        {.value = c.selectedUnit() ? std::optional<qint64>(c.selectedUnit()->id) : std::nullopt,
         .items = std::move(items),
         .onChanged =
             [&c, offered](qint64 id) {
                 // The drop-down reports an id, while the controller wants the whole model, so it
                 // is found again by id. An id that matches none leaves the selection as it was.
                 for (const MasterCodeModel& unit : offered) {
                     if (unit.id == id)
                         c.chooseUnit(unit);
                 }
             },
         .caption = QStringLiteral("الوحدة")});
    fresh->setObjectName(QStringLiteral("unitChoice"));
    delete unitChoice_->parentWidget()->layout()->replaceWidget(unitChoice_, fresh);
    // Deleted later, not here: this can run from inside the old drop-down's own onChanged, whose
    // captured list must last until that call returns.
    unitChoice_->deleteLater();
    unitChoice_ = fresh;
}

// Opens the product picker in a bottom sheet; forSale decides whether the answer becomes the sale
// product or the inventory product. Without an overlay host nothing opens.
void ProductDetailsView::pickProduct(bool forSale) {
    auto* host = pos::OverlayHost::instance();
    if (!host)
        return;
    // The sheet lives in the overlay and may outlast this screen; the guarded pointer turns null
    // when the controller goes.
    QPointer<ProductDetailsController> screen(controller_);
    // The picker closes once it has given its product.
    auto shown = std::make_shared<QPointer<QWidget>>();
    // The picker takes this callback in its constructor, so the callback cannot hold the picker
    // yet. It holds the shared pointer instead, which is filled once the picker exists.
    auto pick = [screen, forSale, shown](const MealModel& product) {
        if (screen) {
            if (forSale)
                screen->chooseSaleProduct(product);
            else
                screen->chooseInventoryProduct(product);
        }
        // Closing does not depend on the controller, so the sheet goes away even if the screen
        // behind it is gone.
        if (*shown)
            pos::Overlay::closeContaining(*shown);
    };
    auto* picker = new SearchProductsWidget(pick, true);
    *shown = picker;
    host->showBottomSheet(picker);
}
