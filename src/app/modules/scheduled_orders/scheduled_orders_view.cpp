#include "app/modules/scheduled_orders/scheduled_orders_view.h"

#include "app/core/constants/styles.h"
#include "app/core/functions/dates.h"
#include "app/core/widgets/bar_screen.h"
#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/date_range_filter.h"
#include "app/core/widgets/items_layout.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/order_card.h"
#include "app/core/widgets/white_background.h"
#include "app/modules/scheduled_orders/scheduled_orders_controller.h"
#include "platform/core/navigation/registry.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int kGap = 10;
constexpr int kCardsHeight = 336;
constexpr qreal kCardRatio = 0.8;
constexpr int kDaysAhead = 30;

QWidget* dateStrip(const QDate& day) {
    auto* strip = new pos::labelStyle(pos::getDate(day), pos::styles{}.normal);
    strip->setObjectName(QStringLiteral("dayStrip"));
    strip->setAttribute(Qt::WA_StyledBackground);
    strip->setStyleSheet(QStringLiteral("#dayStrip{background:rgba(158,158,158,100);padding:5px}"));
    return strip;
}

QWidget* cardRow(const std::vector<OrderModel>& orders, pos::Clock& clock) {
    auto* cards = new QWidget;
    cards->setObjectName(QStringLiteral("dayCards"));
    pos::whiteBackground(cards);
    auto* row = new QHBoxLayout(cards);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kGap);
    for (const OrderModel& order : orders) {
        auto* card = new pos::orderCard(order, clock);
        card->setFixedSize(int(kCardsHeight * kCardRatio), kCardsHeight);
        row->addWidget(card);
    }
    row->addStretch(1);
    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidget(cards);
    scroller->setFixedHeight(kCardsHeight + scroller->horizontalScrollBar()->sizeHint().height());
    return scroller;
}

} // namespace

ScheduledOrdersView::ScheduledOrdersView()
    : controller_(pos::Registry::find<ScheduledOrdersController>())
    , sections_(new QWidget)
    , list_(new QVBoxLayout(sections_)) {
    setObjectName(QStringLiteral("scheduledOrdersView"));
    QVBoxLayout* column = pos::barScreen(this);
    auto* page = new QVBoxLayout;
    page->setContentsMargins(kGap, kGap, kGap, kGap);
    page->setSpacing(kGap);
    column->addLayout(page, 1);

    range_ = new pos::DateRangeFilter(
        {.from = controller_->fromDate().date(),
         .to = controller_->toDate().date(),
         .span = pos::DaySpan::comingDays(kDaysAhead),
         .captions = false,
         .onChanged = [this] { controller_->setDates(range_->from(), range_->to()); },
         .onSearch = [this](auto, auto) { controller_->search(); }},
        nullptr, controller_->clock());
    page->addWidget(range_);
    pos::disableWhile(range_->searchButton(), controller_->isSearching);

    sections_->setObjectName(QStringLiteral("daySections"));
    pos::whiteBackground(sections_);
    list_->setContentsMargins(0, 0, 0, 0);
    list_->setSpacing(kGap);
    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidget(sections_);
    page->addWidget(scroller, 1);

    pos::follow({&controller_->days, &controller_->orders}, this, [this] { showSections(); });
}

void ScheduledOrdersView::showSections() {
    pos::clearLayout(list_);
    for (const QDate& day : controller_->days())
        list_->addWidget(section(day));
    list_->addStretch(1);
}

QWidget* ScheduledOrdersView::section(const QDate& day) {
    auto* part = new QWidget;
    part->setObjectName(QStringLiteral("daySection"));
    auto* column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kGap);
    column->addWidget(dateStrip(day));
    const std::vector<OrderModel> orders = controller_->ordersOn(day);
    if (!orders.empty())
        column->addWidget(cardRow(orders, controller_->clock()));
    return part;
}

QStringList ScheduledOrdersView::sectionDates() const {
    QStringList dates;
    for (QLabel* strip : sections_->findChildren<QLabel*>(QStringLiteral("dayStrip")))
        dates << strip->text();
    return dates;
}
