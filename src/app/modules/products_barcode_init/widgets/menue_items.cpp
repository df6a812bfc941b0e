/*
 * Draws the category chips over the products, which are table rows or cards as showTable decides
 * once in the constructor; from then on a null table_ means cards. Taps only call the callbacks in
 * options_, and the highlights move when the owner calls setCategories or setSelectedMeal in
 * answer. The selected product is remembered by id, not by row, so that showSelected can find it
 * again after the rows are replaced.
 */
#include "app/modules/products_barcode_init/widgets/menue_items.h"

#include "app/core/constants/colors.h"
#include "app/core/widgets/action_cell_delegate.h"
#include "app/core/widgets/aspect_grid.h"
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/flow_layout.h"
#include "app/core/widgets/meal_card_vert.h"
#include "app/core/widgets/selectable_text_delegate.h"
#include "platform/core/number_text.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The colours are fixed when the chip is made, so a click, though it toggles the checked state,
// does not recolour it; setCategories has to build the chips again. Both styles share border and
// padding, which keeps the chip's size the same.
QPushButton* menueChip(const QString& text, bool chosen) {
    auto* chip = new QPushButton(text);
    chip->setObjectName(QStringLiteral("categoryChip"));
    chip->setCheckable(true);
    chip->setChecked(chosen);
    chip->setCursor(Qt::PointingHandCursor);
    const QString green = pos::mainColor.name();
    chip->setStyleSheet(
        chosen ? QStringLiteral("QPushButton{background:%1;color:white;border:1px solid %1;"
                                "border-radius:14px;padding:4px 14px}")
                     .arg(green)
               : QStringLiteral("QPushButton{background:white;color:black;border:1px solid %1;"
                                "border-radius:14px;padding:4px 14px}")
                     .arg(green));
    return chip;
}

// Empties a list of chips or cards; the one whose tap asked for it is still in its handler.
void menueClear(QLayout* layout) {
    // Taking from the end spares the remaining items a shift. On an empty layout the index is -1,
    // and the null result ends the loop.
    while (QLayoutItem* item = layout->takeAt(layout->count() - 1)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

} // namespace

// The columns must stand in the order of the enum Column, which the view uses to find the actions
// column. A missing value gives an empty cell, and the last column has no text of its own because
// a delegate draws its button.
BarcodeMealRows::BarcodeMealRows(QObject* parent)
    : ListModel(
          {{QStringLiteral("كود المنتج"),
            [](const MealModel& m) { return m.id ? QString::number(*m.id) : QString(); }},
           {QStringLiteral("اسم المنتج"),
            [](const MealModel& m) { return m.name.value_or(QString()); }},
           {QStringLiteral("الوصف"),
            [](const MealModel& m) { return m.description.value_or(QString()); }},
           {QStringLiteral("السعر"),
            [](const MealModel& m) { return m.price ? pos::decimalText(*m.price) : QString(); }},
           {QStringLiteral("الباركود"),
            [](const MealModel& m) { return m.barcode.value_or(QString()); }},
           {QStringLiteral("--")}},
          parent) {}

MenueItems::MenueItems(MenueItemsOptions options, QWidget* parent)
    : QWidget(parent)
    , options_(std::move(options))
    , chips_(new QWidget)
    , rows_(this) {
    setObjectName(QStringLiteral("menueItems"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (!options_.filters.empty()) {
        auto* row = new QHBoxLayout;
        // Filters of different heights line up along their lower edges.
        for (QWidget* filter : options_.filters)
            row->addWidget(filter, 0, Qt::AlignBottom);
        row->addStretch(1);
        column->addLayout(row);
    }
    chips_->setObjectName(QStringLiteral("categoryChips"));
    // The layout installs itself on chips_, where setCategories fetches it again through layout().
    new pos::FlowLayout(chips_, 8);
    column->addWidget(chips_);
    if (options_.showTable) {
        using W = pos::ColumnWidth;
        // One width for each column of BarcodeMealRows, then the table's minimum width and its row
        // height.
        table_ = new pos::DataTable({W::large, W::medium, W::medium, W::small, W::medium, W::small},
                                    600, 48);
        table_->setObjectName(QStringLiteral("barcodeMealsTable"));
        table_->setModel(&rows_);
        table_->setItemDelegate(new pos::SelectableTextDelegate(table_));
        auto onRemove = options_.onRemove;
        // A column's delegate takes precedence over the table's general one, so "حذف" replaces the
        // selectable text in this column alone.
        table_->setItemDelegateForColumn(
            BarcodeMealRows::actions,
            new pos::ActionCellDelegate({pos::CellPart::textButton(
                                            QStringLiteral("حذف"),
                                            [this, onRemove](int row) {
                                                // The row number is checked against the current rows
                                                // before it is used.
                                                if (onRemove && row < rows_.size())
                                                    onRemove(rows_.at(row).id.value_or(0));
                                            },
                                            pos::redColor)},
                                        table_));
        // Clicks in the actions column are left out, so pressing "حذف" does not pick the product
        // as well.
        connect(table_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
            if (index.column() != BarcodeMealRows::actions && index.row() < rows_.size() &&
                options_.onMealSelected) {
                // The copy stays valid even if the callback leads to the rows being replaced.
                const MealModel meal = rows_.at(index.row());
                options_.onMealSelected(meal);
            }
        });
        column->addWidget(table_, 1);
    } else {
        cards_ = new QWidget;
        cards_->setObjectName(QStringLiteral("mealCards"));
        // The grid is laid on cards_ before the scroll area receives it, as QScrollArea expects of
        // a widget's layout.
        grid_ = new pos::AspectGrid(options_.isMobile ? 1 : 3, 2, 10, cards_);
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(cards_);
        column->addWidget(scroll, 1);
    }
}

void MenueItems::setCategories(const std::vector<CategoryModel>& categories,
                               qint64 selectedCategoryId) {
    QLayout* flow = chips_->layout();
    menueClear(flow);
    auto add = [this, flow, selectedCategoryId](const QString& text, qint64 id) {
        auto* chip = menueChip(text, id == selectedCategoryId);
        // The id is captured by value, as add has long returned when the chip is clicked.
        connect(chip, &QPushButton::clicked, this, [this, id] {
            if (options_.onCategorySelected)
                options_.onCategorySelected(id);
        });
        flow->addWidget(chip);
    };
    // With a selected id of 7 only a category with id 7 is highlighted; with 0 it is this chip.
    add(QStringLiteral("الكل"), 0);
    for (const CategoryModel& category : categories)
        add(category.name.value_or(QString()), category.id.value_or(0));
}

void MenueItems::setMeals(const std::vector<MealModel>& meals) {
    if (table_) {
        rows_.setRows(meals);
        // The highlight is a row number, which may belong to another product once the rows have
        // changed.
        showSelected();
        return;
    }
    // Cards are all built anew and show no selection.
    menueClear(grid_);
    for (const MealModel& meal : meals) {
        auto onMeal = options_.onMealSelected;
        grid_->addWidget(new pos::mealCardVert(meal, [onMeal](const MealModel& m) {
            if (onMeal)
                onMeal(m);
        }));
    }
}

void MenueItems::setSelectedMeal(const std::optional<MealModel>& meal) {
    // No product, or one without an id, clears the selection.
    selectedMealId_ = meal ? meal->id : std::nullopt;
    showSelected();
}

void MenueItems::showSelected() {
    if (!table_)
        return;
    std::optional<int> picked;
    // Without a selected id the loop does not run. It goes on after a match, so for the ids 4, 9,
    // 9 and a selected 9 the last one, row 2, is picked.
    for (int row = 0; selectedMealId_ && row < rows_.size(); ++row) {
        if (rows_.at(row).id == selectedMealId_)
            picked = row;
    }
    // An empty value removes the highlight, as when the selected product is not in the current
    // list.
    table_->setPickedRow(picked);
}
