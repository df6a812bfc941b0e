#include "app/modules/stock/stock_view.h"

#include "app/core/constants/colors.h"
#include "app/core/widgets/bar_screen.h"
#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/flow_layout.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/list_screen.h"
#include "app/core/widgets/progress_indicator.h"
#include "app/core/widgets/records_model.h"
#include "app/modules/inventory_transaction/widgets/transaction_form_parts.h"
#include "app/modules/stock/stock_controller.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/task_launcher.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

using W = pos::ColumnWidth;

// The filters' width, and the buttons' size.
constexpr int kStockFieldWidth = 224;
constexpr int kStockButtonWidth = 112;
constexpr int kStockButtonHeight = 39;

// Stands for "الكل" among the rows of a choice.
constexpr int kStockAll = -1;

// A choice of "الكل" or one of `entries` by name; each item stands for its row in the list.
template <typename T>
QWidget* stockChoice(const QString& caption, const std::vector<T>& entries,
                     const std::optional<T>& chosen,
                     std::function<void(std::optional<T>)> onChanged) {
    std::vector<pos::DropDownItem<int>> items{{kStockAll, QStringLiteral("الكل")}};
    int shown = kStockAll;
    for (size_t row = 0; row < entries.size(); ++row) {
        items.push_back({int(row), entries[row].name.value_or(QString())});
        if (chosen && entries[row] == *chosen)
            shown = int(row);
    }
    return new pos::DropDownButtonWidget<int>(
        {.value = shown,
         .items = std::move(items),
         .onChanged =
             [entries, onChanged = std::move(onChanged)](int row) {
                 onChanged(row == kStockAll ? std::nullopt
                                            : std::optional<T>(entries[size_t(row)]));
             },
         .caption = caption,
         .width = kStockFieldWidth});
}

QAbstractItemModel* stockRows(StockController& c, QObject* parent) {
    using Row = MealModel;
    return new pos::RecordsModel<Row>(
        c.products,
        {{QStringLiteral("المنتج"), [](const Row& r) { return r.name.value_or(QString()); }},
         {QStringLiteral("الكمية"), [](const Row& r) { return r.availableQty.text(); }},
         {QStringLiteral("تقييم المخزون بسعر البيع"),
          [](const Row& r) { return stockValueText(r.availableQty, r.price); }},
         {QStringLiteral("تقييم المخزون بتكلفة الشراء"),
          [](const Row& r) { return stockValueText(r.availableQty, r.cost); }},
         {QString()}},
        parent);
}

} // namespace

StockView::StockView()
    : controller_(pos::Registry::find<StockController>()) {
    setObjectName(QStringLiteral("stockView"));
    QVBoxLayout* column = pos::barScreen(this);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 8, 8, 8);
    body->setSpacing(8);
    body->addWidget(_buildSearchForm());
    body->addWidget(_buildProductsStockList(), 1);
    more_ = new pos::ProgressIndicator;
    more_->setObjectName(QStringLiteral("moreIndicator"));
    body->addWidget(more_, 0, Qt::AlignHCenter);
    pos::follow(controller_->isLoadingMore, more_,
                [this](bool loading) { more_->setVisible(loading); });
    column->addLayout(body, 1);
}

QWidget* StockView::_buildSearchForm() {
    auto& c = *controller_;
    // Side by side while they fit the window, the others on the next line.
    auto* row = new QWidget;
    auto* layout = new pos::FlowLayout(row, 8);
    layout->setItemsOnLineBottom(true);

    pos::FormTextFieldOptions text;
    text.label = QStringLiteral("بحث");
    text.required = false;
    text.width = kStockFieldWidth;
    text.action = [this](const QString& typed) { controller_->setKey(typed); };
    search_ = new pos::formTextField(text);
    search_->setObjectName(QStringLiteral("searchField"));
    layout->addWidget(search_);

    categorySlot_ = transaction_form::slot();
    layout->addWidget(categorySlot_);
    branchSlot_ = transaction_form::slot();
    layout->addWidget(branchSlot_);
    pos::follow({&c.categories, &c.selectedCategory}, this, [this] { refillCategories(); });
    pos::follow({&c.branches, &c.selectedBranch}, this, [this] { refillBranches(); });

    orderByQty_ = new QCheckBox;
    orderByQty_->setObjectName(QStringLiteral("orderByQty"));
    pos::follow(c.orderByQty, orderByQty_, [this](bool on) { orderByQty_->setChecked(on); });
    connect(orderByQty_, &QCheckBox::toggled, this,
            [this](bool on) { controller_->setOrderByQty(on); });
    // The box and its caption stay on one line.
    auto* order = new QWidget;
    auto* orderLine = new QHBoxLayout(order);
    orderLine->setContentsMargins(0, 0, 0, 0);
    orderLine->addWidget(orderByQty_);
    auto* orderCaption = new QLabel(QStringLiteral("ترتيب حسب الكمية"));
    orderCaption->setBuddy(orderByQty_);
    orderLine->addWidget(orderCaption);
    layout->addWidget(order);

    auto* find = new pos::appButton(
        {.caption = QStringLiteral("بحث"),
         .onTap = [this] { pos::launch(controller_->getProducts(), "stock search"); },
         .color = pos::secondaryColor,
         .height = kStockButtonHeight,
         .icon = QStringLiteral("search")});
    find->setObjectName(QStringLiteral("searchButton"));
    find->setMinimumWidth(std::max(find->minimumWidth(), kStockButtonWidth));
    pos::disableWhile(find, c.isSearching);
    layout->addWidget(find);
    auto* more = new pos::appButton(
        {.caption = QStringLiteral("المزيد"),
         .onTap = [this] { pos::launch(controller_->getMoreProducts(), "stock more"); },
         .color = pos::secondaryColor,
         .height = kStockButtonHeight,
         .icon = QStringLiteral("refresh")});
    more->setObjectName(QStringLiteral("moreButton"));
    more->setMinimumWidth(std::max(more->minimumWidth(), kStockButtonWidth));
    pos::disableWhile(more, c.isLoadingMore);
    layout->addWidget(more);
    auto* report = new pos::appButton({.caption = QStringLiteral("استخراج"),
                                       .onTap = [this] { controller_->exportToExcel(); },
                                       .color = pos::mainColor,
                                       .height = kStockButtonHeight,
                                       .icon = QStringLiteral("file_copy")});
    report->setObjectName(QStringLiteral("exportButton"));
    pos::disableWhile(report, c.isOpeningReport);
    report->setMinimumWidth(std::max(report->minimumWidth(), kStockButtonWidth));
    layout->addWidget(report);
    return row;
}

void StockView::refillCategories() {
    auto& c = *controller_;
    QWidget* choice =
        stockChoice<CategoryModel>(QStringLiteral("الفئة"), c.categories(), c.selectedCategory(),
                                   [this](std::optional<CategoryModel> picked) {
                                       controller_->setCategory(std::move(picked));
                                   });
    choice->setObjectName(QStringLiteral("categoryChoice"));
    transaction_form::refill(categorySlot_, choice);
}

void StockView::refillBranches() {
    auto& c = *controller_;
    QWidget* choice =
        stockChoice<RestaurantModel>(QStringLiteral("الفرع"), c.branches(), c.selectedBranch(),
                                     [this](std::optional<RestaurantModel> picked) {
                                         controller_->setBranch(std::move(picked));
                                     });
    choice->setObjectName(QStringLiteral("branchChoice"));
    transaction_form::refill(branchSlot_, choice);
}

QWidget* StockView::_buildProductsStockList() {
    auto& c = *controller_;
    QPointer<StockController> list(controller_);
    table_ = pos::listTable(
        stockRows(c, this), {W::large, W::small, W::medium, W::medium, W::small},
        {pos::CellPart::iconButton(QStringLiteral("list"), pos::greenColor, [list](int row) {
            if (list)
                list->openProduct(row);
        })});
    table_->setObjectName(QStringLiteral("stockTable"));
    return pos::whileLoading(c.isWaitingForFirstPage, table_);
}
