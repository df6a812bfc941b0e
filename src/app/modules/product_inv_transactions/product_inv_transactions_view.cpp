/*
 * Shows a product's reply as cards, tables and charts under a filter row that stays in place.
 * Search starts the controller's getData; showPage then decides between the indicator and the
 * page, while showReply copies the reply's lines into sales_ and stock_, builds the whole reply
 * part anew and swaps it for the old one. The tables read those two lists, but their buttons pass
 * a row number that is looked up in the controller's productDetail, so the lists must keep the
 * reply's order.
 */
#include "app/modules/product_inv_transactions/product_inv_transactions_view.h"

#include "app/core/constants/colors.h"
#include "app/core/functions/permissions.h"
#include "app/core/widgets/action_cell_delegate.h"
#include "app/core/widgets/bar_chart.h"
#include "app/core/widgets/bar_screen.h"
#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/date_range_filter.h"
#include "app/core/widgets/divider.h"
#include "app/core/widgets/flow_layout.h"
#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/list_screen.h"
#include "app/core/widgets/records_model.h"
#include "app/core/widgets/white_background.h"
#include "app/modules/inventory_transaction/widgets/inventory_transaction_details.h"
#include "app/modules/product_inv_transactions/product_inv_transactions_controller.h"
#include "app/modules/products/widgets/create_product.h"
#include "app/modules/stock/stock_controller.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/number_text.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/overlay_host.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

using W = pos::ColumnWidth;

constexpr int kMovementsButtonWidth = 112;
constexpr int kMovementsButtonHeight = 39;
constexpr int kMovementsCardHeight = 84;
constexpr int kMovementsRowHeight = 40;
// Given to both tables alike, though one has four columns and the other ten.
constexpr int kMovementsTableWidth = 600;

const QColor kCardBlue{0x21, 0x96, 0xF3};
const QColor kCardPurple{0x67, 0x3A, 0xB7};

// The number format shared by the tables and the product box.
QString movementsDecimal(double value) {
    return pos::decimalText(value);
}

// A sales total as the reply holds it; "--" when it has none.
QString salesTotal(const QString& text) {
    // The total is a text, so having none is the word null itself; any other text, "0" or an empty
    // one included, is shown as it stands.
    return text == QLatin1String("null") ? QStringLiteral("--") : text;
}

QLabel* movementsTitle(const QString& text) {
    auto* title = new QLabel(text);
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(16);
    title->setFont(font);
    return title;
}

// Used by both charts, so two labels named noData can be on the screen at once.
QWidget* movementsNoData() {
    auto* none = new QLabel(QStringLiteral("لا يوجد بيانات متاحة لعرضها"));
    none->setObjectName(QStringLiteral("noData"));
    none->setAlignment(Qt::AlignCenter);
    return none;
}

// A chart's panel: its title over the bars, or over the text that there is nothing to draw.
QWidget* movementsChart(const QString& title, const QString& name,
                        const std::vector<ProductInvTransactionsController::Bar>& bars,
                        pos::BarChart*& chart) {
    // The chart goes out through the last parameter because the returned widget is the panel
    // around it.
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(movementsTitle(title), 0, Qt::AlignHCenter);
    // Cleared first, so that the caller's pointer is null when there are no bars and does not keep
    // a chart from an earlier reply.
    chart = nullptr;
    if (bars.empty()) {
        column->addWidget(movementsNoData(), 1);
        return panel;
    }
    chart = new pos::BarChart(pos::greenColor);
    chart->setObjectName(name);
    std::vector<pos::BarChartRow> rows;
    rows.reserve(bars.size());
    for (const auto& bar : bars)
        rows.push_back({bar.label, bar.value});
    chart->setRows(std::move(rows));
    column->addWidget(chart, 0, Qt::AlignTop);
    // Takes the height left below the chart, so the bars stay right under the title; the text for
    // no data instead fills that height and is centred in it.
    column->addStretch(1);
    return panel;
}

} // namespace

// Builds the fixed parts, with an empty widget where the reply will go, and then follows the
// controller.
ProductInvTransactionsView::ProductInvTransactionsView()
    : controller_(pos::Registry::find<ProductInvTransactionsController>()) {
    setObjectName(QStringLiteral("productInvTransactionsView"));
    QVBoxLayout* column = pos::barScreen(this);

    auto* content = new QWidget;
    pos::whiteBackground(content);
    replyColumn_ = new QVBoxLayout(content);
    replyColumn_->setContentsMargins(8, 8, 8, 8);
    replyColumn_->setSpacing(8);
    replyColumn_->addWidget(_buildFilters());
    // Holds the reply's place between the filters and the stretch; showReply replaces whatever
    // stands here.
    reply_ = new QWidget;
    replyColumn_->addWidget(reply_);
    replyColumn_->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    pos::whiteBackground(scroll->viewport());
    // The page as a whole waits on waitingForReply_ and not on isLoading, so a later search does
    // not hide it.
    page_ = pos::whileLoading(waitingForReply_, scroll);
    column->addWidget(page_, 1);

    auto& c = *controller_;
    // Followed last, since the two callbacks use waitingForReply_, replyColumn_ and reply_, which
    // must be set up by then.
    pos::follow({&c.productDetail, &c.isLoading}, this, [this] { showPage(); });
    pos::follow(c.productDetail, this, [this] { showReply(); });
}

// The tables' models read the lists below, which go before the child widgets would.
ProductInvTransactionsView::~ProductInvTransactionsView() {
    // The models are children of their tables and the tables sit inside the page, so this one
    // delete ends the readers of both lists while the lists still exist.
    delete page_;
}

// Until a first reply, the indicator; once a load has ended, the page, empty when it failed, so
// that "بحث" can try again.
void ProductInvTransactionsView::showPage() {
    const auto& c = *controller_;
    // With a reply already held this is false whatever isLoading says: a second search leaves the
    // old figures in view, and the movements table alone gives way to an indicator.
    waitingForReply_.set(!c.productDetail() && c.isLoading());
}

// Index 0 of the stack counts as the indicator. Before a first reply details_ is null, the cast
// gives null and the answer is false.
bool ProductInvTransactionsView::detailsLoading() const {
    auto* stack = qobject_cast<QStackedWidget*>(details_);
    return stack && stack->currentIndex() == 0;
}

// Made once and kept outside the reply part, so the chosen dates and the buttons survive each new
// reply.
QWidget* ProductInvTransactionsView::_buildFilters() {
    auto& c = *controller_;
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // The leading stretch pushes the dates and buttons to the end of the row.
    layout->addStretch(1);
    // The controller keeps moments while the date fields take days, so the time is dropped here.
    auto toDay = [](const std::optional<QDateTime>& moment) {
        return moment ? std::optional<QDate>(moment->date()) : std::nullopt;
    };
    dates_ = pos::searchedDates(controller_, toDay(c.fromDate()), toDay(c.toDate()));
    layout->addWidget(dates_, 0, Qt::AlignBottom);
    auto* search = new pos::appButton(
        {.caption = QStringLiteral("بحث"),
         .onTap = [this] { pos::launch(controller_->getData(), "product movements"); },
         .color = pos::secondaryColor,
         .height = kMovementsButtonHeight,
         .icon = QStringLiteral("search")});
    search->setObjectName(QStringLiteral("searchButton"));
    // Raises the button's minimum but never lowers it: 80 becomes 112, while 140 for a longer
    // caption stays 140.
    search->setMinimumWidth(std::max(search->minimumWidth(), kMovementsButtonWidth));
    // Keeps a second search from being started by this button while one is running.
    pos::disableWhile(search, c.isLoading);
    layout->addWidget(search, 0, Qt::AlignBottom);
    auto* edit = new pos::appButton({.caption = QStringLiteral("تعديل"),
                                     .onTap = [this] { editProduct(); },
                                     .color = pos::mainColor,
                                     .height = kMovementsButtonHeight,
                                     .icon = QStringLiteral("edit")});
    edit->setObjectName(QStringLiteral("editButton"));
    edit->setMinimumWidth(std::max(edit->minimumWidth(), kMovementsButtonWidth));
    // Without a reply there is no product to edit.
    pos::follow(c.productDetail, edit, [edit](const std::optional<ProductDetailModel>& detail) {
        edit->setEnabled(detail.has_value());
    });
    layout->addWidget(edit, 0, Qt::AlignBottom);
    return row;
}

// Opens the product of the current reply for editing. The button is off without a reply, and the
// check here covers the same case along with a missing overlay host.
void ProductInvTransactionsView::editProduct() {
    auto* host = pos::OverlayHost::instance();
    const auto& detail = controller_->productDetail();
    if (!host || !detail)
        return;
    // The sheet is held by the overlay, so its callback may run after this screen has closed; the
    // guarded pointer then makes it do nothing.
    QPointer<ProductInvTransactionsController> screen(controller_);
    // The callback loads again under the dates as they stand, and the new reply reaches the page
    // through productDetail like that of a search.
    host->showBottomSheet(new CreateProduct(detail->product, [screen] {
        if (screen)
            pos::launch(screen->getData(), "product movements");
    }));
}

// Runs for a reply and for none; without one both lists are emptied and the reply part is a blank
// widget.
void ProductInvTransactionsView::showReply() {
    const auto& detail = controller_->productDetail();
    // The lists are filled before the tables are built, because the new models read them.
    sales_.set(detail ? detail->sales : std::vector<OrderDetailsLine>{});
    stock_.set(detail ? detail->stock : std::vector<InventoryTransactionDetailModel>{});
    auto* fresh = new QWidget;
    auto* column = new QVBoxLayout(fresh);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // These point into the reply part that is about to go. They are cleared before anything is
    // built, so that without a reply they stay null and fitRows and detailsLoading have nothing
    // stale to touch.
    salesTable_ = detailsTable_ = nullptr;
    salesChart_ = stockChart_ = nullptr;
    details_ = nullptr;
    salesRow_ = stockRow_ = nullptr;
    if (detail) {
        column->addWidget(cards());
        column->addWidget(pos::divider());
        column->addWidget(movementsTitle(QStringLiteral("المبيعات")));
        salesRow_ = new QWidget;
        auto* sales = new QHBoxLayout(salesRow_);
        sales->setContentsMargins(0, 0, 0, 0);
        // The stretches 1, 2 and 1 give the table about half the width and the product box and the
        // chart about a quarter each.
        sales->addWidget(_buildProductInfo(), 1);
        sales->addWidget(_buildSalesList(), 2);
        sales->addWidget(_buildSailesChart(), 1);
        column->addWidget(salesRow_);
        column->addWidget(pos::divider());
        column->addWidget(movementsTitle(QStringLiteral("استهلاك المخزن")));
        stockRow_ = new QWidget;
        auto* stock = new QHBoxLayout(stockRow_);
        stock->setContentsMargins(0, 0, 0, 0);
        // Here the table takes two thirds and the chart one.
        stock->addWidget(_buildDetailsList(), 2);
        stock->addWidget(_buildStockChart(), 1);
        column->addWidget(stockRow_);
        // The rows are new and have no height of their own yet; waiting for resizeEvent would
        // leave them so until the window next changes size.
        fitRows();
    }
    // The returned layout item belongs to the caller and is deleted here, while the old widget is
    // still a child of the content.
    delete replyColumn_->replaceWidget(reply_, fresh);
    // Hidden at once, since it is deleted only when control returns to the event loop and would
    // otherwise be drawn along with the new part.
    reply_->hide();
    reply_->deleteLater();
    reply_ = fresh;
}

// The rows' heights are fixed numbers taken from the window, so the layout cannot adjust them and
// they are worked out again here.
void ProductInvTransactionsView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitRows();
}

// Safe to call at any time: rows that do not exist are skipped, as before the first reply.
void ProductInvTransactionsView::fitRows() {
    // Half the window's height, with a floor: a window 900 high gives 450, and one 300 high gives
    // 200 instead of 150.
    const int half = std::max(200, window()->height() / 2);
    for (QWidget* row : {salesRow_, stockRow_})
        if (row)
            row->setFixedHeight(half);
}

// Needs a reply, as it reads productDetail without a check; showReply calls it under its own test.
// The other builders that read the reply's product rely on the same test.
QWidget* ProductInvTransactionsView::cards() {
    const ProductDetailModel& detail = *controller_->productDetail();
    const MealModel& product = detail.product;
    auto* box = new QWidget;
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    // Three cards sharing a row while their titles fit whole side by side; in a narrow window
    // the last goes on a line of its own.
    const auto cardRow = [rows] {
        auto* row = new QWidget;
        auto* flow = new pos::FlowLayout(row, 8);
        flow->setLinesFilled(true);
        rows->addWidget(row);
        return flow;
    };
    // The first row is about the stock: the quantity, then its value at cost and at the selling
    // price.
    pos::FlowLayout* stock = cardRow();
    stock->addWidget(_buildStatisticCard(QStringLiteral("موجود في المخزن"),
                                         product.availableQty.text(), pos::mainColor,
                                         QStringLiteral("inventory")));
    stock->addWidget(_buildStatisticCard(QStringLiteral("تقييم المخزون بالتكلفة"),
                                         stockValueText(product.availableQty, product.cost),
                                         kCardBlue, QStringLiteral("attach_money")));
    stock->addWidget(_buildStatisticCard(QStringLiteral("تقييم المخزون بسعر البيع"),
                                         product_movements::valueAtPrice(product),
                                         pos::secondaryColor, QStringLiteral("sell")));
    // The second row is about sales. Its totals come ready made in the reply and are not added up
    // from the sales lines, so they need not match what the table shows.
    pos::FlowLayout* sales = cardRow();
    sales->addWidget(_buildStatisticCard(QStringLiteral("اجمالي المبيعات"),
                                         salesTotal(detail.totalSales), kCardPurple,
                                         QStringLiteral("bar_chart")));
    sales->addWidget(_buildStatisticCard(QStringLiteral("مبيعات الفترة"),
                                         salesTotal(detail.periodSales), pos::mainColor,
                                         QStringLiteral("date_range")));
    sales->addWidget(_buildStatisticCard(QStringLiteral("مبيعات اليوم"),
                                         salesTotal(detail.todaySales), kCardBlue,
                                         QStringLiteral("today")));
    return box;
}

// The given colour is used twice, as the card's background and as the icon's colour on its white
// circle.
QWidget* ProductInvTransactionsView::_buildStatisticCard(const QString& title, const QString& value,
                                                         const QColor& color, const QString& icon) {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("statisticCard"));
    card->setFixedHeight(kMovementsCardHeight);
    // The selector carries the object name so that the background and the rounding stay on the
    // card and do not reach the labels inside.
    card->setStyleSheet(
        QStringLiteral("QFrame#statisticCard{background:%1;border-radius:12px}").arg(color.name()));
    auto* layout = new QHBoxLayout(card);
    layout->setContentsMargins(12, 8, 12, 8);
    auto* circle = new QLabel;
    circle->setFixedSize(48, 48);
    circle->setAlignment(Qt::AlignCenter);
    // A radius of 24 is half of the 48 by 48 label, which makes it a circle; the 28 pixel icon
    // leaves 10 around it.
    circle->setStyleSheet(QStringLiteral("background:white;border-radius:24px"));
    circle->setPixmap(pos::materialIcon(icon, color, 28).pixmap(28, 28));
    layout->addWidget(circle);
    auto* texts = new QVBoxLayout;
    auto* caption = new QLabel(title);
    caption->setObjectName(QStringLiteral("cardTitle"));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    caption->setStyleSheet(QStringLiteral("color:white"));
    texts->addWidget(caption);
    auto* shown = new QLabel(value);
    shown->setObjectName(QStringLiteral("cardValue"));
    QFont large = shown->font();
    large.setPointSizeF(25);
    shown->setFont(large);
    shown->setStyleSheet(QStringLiteral("color:white"));
    texts->addWidget(shown);
    // The texts take the width the circle leaves, so a wider card gives its room to the title.
    layout->addLayout(texts, 1);
    return card;
}

QWidget* ProductInvTransactionsView::_buildProductInfo() {
    const MealModel& product = controller_->productDetail()->product;
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("productInfo"));
    // Named for the same reason as on the cards: the lines inside are labels and would otherwise
    // get a border each.
    frame->setStyleSheet(
        QStringLiteral("QFrame#productInfo{border:1px solid %1}").arg(pos::greyColor.name()));
    auto* column = new QVBoxLayout(frame);
    // The name goes on over more lines between its words; a price stays on one line with its
    // caption, which the box is as wide as, since a break would fall between the colon and the
    // number.
    auto line = [column](const QString& caption, const std::optional<QString>& value, bool wraps) {
        // A missing value leaves the caption standing alone, so the box keeps its lines whatever
        // the product lacks.
        auto* text = new QLabel(caption + value.value_or(QString()));
        text->setObjectName(QStringLiteral("productLine"));
        text->setWordWrap(wraps);
        column->addWidget(text);
    };
    // Keeps a missing price apart from a price of 0: the first shows nothing after its caption,
    // the second shows the number.
    auto decimal = [](const OptDecimal& value) {
        return value ? std::optional<QString>(movementsDecimal(*value)) : std::nullopt;
    };
    line(QStringLiteral("اسم المنتج:"), product.name, true);
    line(QStringLiteral("تكلفة المنتج:"), decimal(product.cost), false);
    line(QStringLiteral("سعر المنتج:"), decimal(product.price), false);
    // The wholesale price line is left out altogether when isResetaurant() is true, not shown
    // empty.
    if (!isResetaurant())
        line(QStringLiteral("سعر المنتج جملة:"),
             product.wholeSalePrice ? std::optional<QString>(product.wholeSalePrice->text())
                                    : std::nullopt,
             false);
    column->addStretch(1);
    return frame;
}

QWidget* ProductInvTransactionsView::_buildSalesList() {
    using Line = OrderDetailsLine;
    // The widths are matched to the columns by position, so a column added to the model needs its
    // width here too.
    salesTable_ = new pos::DataTable({W::small, W::medium, W::small, W::small},
                                     kMovementsTableWidth, kMovementsRowHeight);
    salesTable_->setObjectName(QStringLiteral("salesTable"));
    // The model is a child of the table and goes with it. The first column has a heading and no
    // text function, since its cells are drawn by the delegate set below; a missing quantity or
    // price gives an empty cell, not a zero.
    salesTable_->setModel(new pos::RecordsModel<Line>(
        sales_,
        {{QStringLiteral("الطلب")},
         {QStringLiteral("التاريخ"), product_movements::saleTime},
         {QStringLiteral("الكمية"),
          [](const Line& l) { return l.quantity ? l.quantity->text() : QString(); }},
         {QStringLiteral("السعر"),
          [](const Line& l) { return l.price ? movementsDecimal(*l.price) : QString(); }}},
        salesTable_));
    // The delegate keeps a guarded pointer, so a press after the controller is gone does nothing.
    QPointer<ProductInvTransactionsController> screen(controller_);
    // The row pressed goes straight to openOrder, which checks it against the reply's sales and
    // ignores a line without an order.
    salesTable_->setItemDelegateForColumn(
        0, new pos::ActionCellDelegate({pos::CellPart::textButton(QStringLiteral("التفاصيل"),
                                                                  [screen](int row) {
                                                                      if (screen)
                                                                          screen->openOrder(row);
                                                                  })},
                                       salesTable_));
    return salesTable_;
}

// salesChart_ is set by this call, and is null when the reply has no sales lines.
QWidget* ProductInvTransactionsView::_buildSailesChart() {
    return movementsChart(QStringLiteral("المبيعات اليومية للمنتج"), QStringLiteral("salesChart"),
                          controller_->salesBars(), salesChart_);
}

QWidget* ProductInvTransactionsView::_buildDetailsList() {
    using Line = InventoryTransactionDetailModel;
    // The head is optional and wrapped once more, hence the two dereferences. The result points
    // into the line itself, so it must not outlive that line; null means the movement has no head.
    auto head = [](const Line& l) -> const InventoryTransactionModel* {
        return l.head ? &**l.head : nullptr;
    };
    detailsTable_ = new pos::DataTable({W::small, W::medium, W::small, W::medium, W::small,
                                        W::small, W::small, W::small, W::small, W::small},
                                       kMovementsTableWidth, kMovementsRowHeight);
    detailsTable_->setObjectName(QStringLiteral("detailsTable"));
    // Columns taken from the head are blank for a line without one, while the quantities belong to
    // the line and are always written. They read in the order of the movement: the quantity
    // before, what was added, what was issued and what was left.
    detailsTable_->setModel(new pos::RecordsModel<Line>(
        stock_,
        {{QStringLiteral("كود الحركة"),
          [head](const Line& l) { return head(l) ? head(l)->code : QString(); }},
         {QStringLiteral("تاريخ الحركة"),
          [head](const Line& l) { return head(l) ? head(l)->date : QString(); }},
         {QStringLiteral("نوع الحركة"),
          [head](const Line& l) {
              return head(l) ? invTransactionLabel(head(l)->transType()) : QString();
          }},
         {QStringLiteral("المنتج"), &Line::productName},
         {QStringLiteral("الوحدة"), &Line::unitName},
         {QStringLiteral("الكمية"), [](const Line& l) { return movementsDecimal(l.unitQty); }},
         {QStringLiteral("الكمية قبل"), [](const Line& l) { return movementsDecimal(l.qtyStart); }},
         {QStringLiteral("الكمية الموردة"),
          [](const Line& l) { return movementsDecimal(l.qtyAdded); }},
         {QStringLiteral("الكمية المصروفة"),
          [](const Line& l) { return movementsDecimal(l.qtyIssued); }},
         {QStringLiteral("الكمية بعد"), [](const Line& l) { return movementsDecimal(l.qtyEnd); }}},
        detailsTable_));
    QPointer<ProductInvTransactionsController> screen(controller_);
    // Both the screen and the reply are checked at the moment of the press, since this outlives
    // the call that builds the table.
    auto open = [screen, head](int row) {
        if (!screen || !screen->productDetail())
            return;
        const auto& lines = screen->productDetail()->stock;
        // The row is held against the controller's present list, which may be shorter than the one
        // the table was drawn from.
        if (row < 0 || size_t(row) >= lines.size())
            return;
        const InventoryTransactionModel* of = head(lines[size_t(row)]);
        openInventoryTransactionDetails(of ? of->id : 0);
    };
    detailsTable_->setItemDelegateForColumn(
        0, new pos::ActionCellDelegate({pos::CellPart::textButton({}, open)}, detailsTable_));

    // This indicator follows isLoading directly, so it covers the table during each later search
    // while the cards and charts stay in view. The wrapper and not the table is what goes into the
    // row, and detailsLoading looks at it.
    details_ = pos::whileLoading(controller_->isLoading, detailsTable_);
    return details_;
}

// Like the sales chart, it leaves its pointer null when there are no movements to draw.
QWidget* ProductInvTransactionsView::_buildStockChart() {
    return movementsChart(QStringLiteral("الاستهلاك اليومي للمنتج"), QStringLiteral("stockChart"),
                          controller_->stockBars(), stockChart_);
}
