#include "app/modules/delivery_men_track/delivery_men_track_view.h"

#include "app/core/widgets/bar_screen.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/divider.h"
#include "app/core/widgets/items_layout.h"
#include "app/core/widgets/narrow_follower.h"
#include "app/core/widgets/order_card_grid.h"
#include "app/core/widgets/sizer.h"
#include "app/core/widgets/static_map_image.h"
#include "app/core/widgets/white_background.h"
#include "app/modules/delivery_men_track/delivery_men_track_controller.h"
#include "app/modules/delivery_men_track/widgets/delivery_man_entry.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/task_launcher.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kTrackWideColumns = 3;
constexpr int kStripHeight = 96;
constexpr int kCardWidth = 144;
constexpr int kTrackMargin = 10;

QScrollArea* scrolling(QWidget* content, Qt::Orientation across) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    if (across == Qt::Horizontal)
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    else
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pos::whiteBackground(content);
    area->setWidget(content);
    return area;
}

} // namespace

DeliveryMenTrackView::DeliveryMenTrackView()
    : controller_(pos::Registry::find<DeliveryMenTrackController>()) {
    setObjectName(QStringLiteral("deliveryMenTrackView"));
    pos::barScreen(this);
    narrow_ = new pos::NarrowFollower(this, [this](bool) { rebuild(); });
    connect(&controller_->deliveryMen, &pos::ObservableBase::changed, this, [this] {
        showMen();
        if (map_)
            map_->setMap(controller_->mapRequest());
    });
    connect(&controller_->selectedDeliveryManId, &pos::ObservableBase::changed, this, [this] {
        if (map_)
            map_->setMap(controller_->mapRequest());
    });
    connect(&controller_->orders, &pos::ObservableBase::changed, this,
            [this] { cards_->setOrders(controller_->orders()); });
    connect(&controller_->showMap, &pos::ObservableBase::changed, this,
            &DeliveryMenTrackView::showPane);
    rebuild();
}

bool DeliveryMenTrackView::isNarrow() const {
    return narrow_->isNarrow();
}

void DeliveryMenTrackView::rebuild() {
    if (body_) {
        body_->hide();
        body_->deleteLater();
    }
    map_ = nullptr;
    pane_ = nullptr;
    mapButton_ = listButton_ = nullptr;
    body_ = isNarrow() ? narrowBody() : wideBody();
    body_->setObjectName(QStringLiteral("trackBody"));
    static_cast<QVBoxLayout*>(layout())->addWidget(body_, 1);
    showMen();
    cards_->setOrders(controller_->orders());
    showPane();
}

QWidget* DeliveryMenTrackView::wideBody() {
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(kTrackMargin, kTrackMargin, kTrackMargin, kTrackMargin);
    row->setSpacing(0);
    row->addWidget(menList(false), 1);
    row->addWidget(new pos::sizer);

    auto* pane = new QWidget;
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    auto* mapButton = new pos::iconButton(
        {.onTap = [this] { controller_->setShowMap(true); }, .icon = QStringLiteral("map")});
    auto* listButton = new pos::iconButton(
        {.onTap = [this] { controller_->setShowMap(false); }, .icon = QStringLiteral("list")});
    mapButton->setObjectName(QStringLiteral("showMap"));
    listButton->setObjectName(QStringLiteral("showOrders"));
    buttons->addWidget(mapButton);
    buttons->addWidget(listButton);
    buttons->addStretch(1);
    column->addLayout(buttons);
    mapButton_ = mapButton;
    listButton_ = listButton;

    map_ = new pos::StaticMapImage(controller_->mapRequest());
    cards_ = new pos::OrderCardGrid(kTrackWideColumns);
    pane_ = new QStackedWidget;
    pane_->addWidget(map_);
    pane_->addWidget(cards_);
    column->addWidget(pane_, 1);
    row->addWidget(pane, 3);
    return body;
}

QWidget* DeliveryMenTrackView::narrowBody() {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(kTrackMargin, kTrackMargin, kTrackMargin, kTrackMargin);
    auto* strip = menList(true);
    strip->setFixedHeight(kStripHeight);
    column->addWidget(strip);
    column->addWidget(pos::divider());
    cards_ = new pos::OrderCardGrid(1);
    column->addWidget(cards_, 1);
    return body;
}

// Wide: a column of the men; narrow: a strip of them, each in a card.
QWidget* DeliveryMenTrackView::menList(bool narrow) {
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("trackedMen"));
    men_ = narrow ? static_cast<QBoxLayout*>(new QHBoxLayout(content))
                  : static_cast<QBoxLayout*>(new QVBoxLayout(content));
    men_->setContentsMargins(0, 0, 0, 0);
    men_->setSpacing(narrow ? kTrackMargin : 0);
    return scrolling(content, narrow ? Qt::Horizontal : Qt::Vertical);
}

void DeliveryMenTrackView::showMen() {
    pos::clearLayout(men_);
    const bool narrow = isNarrow();
    for (const DeliveryMenModel& man : controller_->deliveryMen()) {
        auto* entry = new deliveryManEntry(man, narrow, [this, man] {
            pos::launch(controller_->selectDeliveryMan(man), "a delivery man's orders");
        });
        if (narrow)
            entry->setFixedWidth(kCardWidth);
        men_->addWidget(entry);
    }
    men_->addStretch(1);
}

void DeliveryMenTrackView::showPane() {
    if (pane_)
        pane_->setCurrentIndex(controller_->showMap() ? 0 : 1);
}
