/*
 * Shows an order's tracked position as a static map with a round button that opens the maps site.
 * The constructor takes the position from the order details controller once and builds either the
 * map with its button or a note that the data is insufficient. The button is in no layout, so
 * resizeEvent() places it whenever the page changes size.
 */
#include "app/modules/order_details/delivery_on_map_view.h"

#include "app/core/widgets/customized_appbar.h"
#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/static_map_image.h"
#include "app/core/widgets/white_background.h"
#include "app/modules/order_details/order_details_controller.h"
#include "app/modules/order_details/order_track.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/url_opener.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kButtonSize = 56;
constexpr int kButtonMargin = 16;

} // namespace

deliveryOnMap::deliveryOnMap()
    : controller(pos::Registry::find<OrderDetailsController>())
    , body_(new QWidget) {
    setObjectName(QStringLiteral("deliveryOnMap"));
    pos::whiteBackground(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new pos::CustomizedAppbar(true));
    column->addWidget(body_, 1);
    auto* bodyLayout = new QVBoxLayout(body_);
    bodyLayout->setContentsMargins(0, 0, 0, 0);

    const Order* order = controller->order();
    // No order, no track and a track that yields no position all end as nullopt and lead to the
    // same note.
    const std::optional<pos::MapPosition> position =
        order && order->track ? trackPosition(*order->track) : std::nullopt;
    if (!position) {
        auto* note = new pos::labelStyle(QStringLiteral("البيانات غير كافية"),
                                         pos::styles{}.subtitle, {.textAlign = Qt::AlignCenter});
        note->setObjectName(QStringLiteral("notEnoughData"));
        bodyLayout->addWidget(note);
        // Returning here leaves mapButton_ null, which resizeEvent() tests before placing it.
        return;
    }
    bodyLayout->addWidget(new pos::StaticMapImage(trackMap(*position)));

    // A child of body_ but not of its layout, so it can lie over the map instead of taking space
    // below it.
    auto* button = new QToolButton(body_);
    button->setObjectName(QStringLiteral("openMapsSite"));
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(pos::materialIcon(QStringLiteral("map"), Qt::white));
    button->setIconSize({24, 24});
    button->setFixedSize(kButtonSize, kButtonSize);
    // A radius of half the button's size, 28 for 56, turns the square into a circle.
    button->setStyleSheet(
        QStringLiteral("QToolButton{background:%1;border:none;border-radius:%2px}")
            .arg(pos::mainColor.name())
            .arg(kButtonSize / 2));
    // The link is copied into the handler, so a later reload of the order does not change where
    // the button leads.
    const QUrl link = mapsSiteLink(*position);
    connect(button, &QToolButton::clicked, button,
            [link] { pos::UrlOpener::instance()->openUrl(link); });
    mapButton_ = button;
}

// The button floats over the map's bottom end corner.
void deliveryOnMap::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!mapButton_)
        return;
    // Settles any pending layout first, so that body_ is measured at its new size.
    layout()->activate();
    const QRect area = body_->rect();
    // QRect::right() is left plus width minus 1. For a body 400 wide, left-to-right gives 399 - 16
    // - 56 = 327, and right-to-left gives 16.
    const int x = layoutDirection() == Qt::RightToLeft ? area.left() + kButtonMargin
                                                       : area.right() - kButtonMargin - kButtonSize;
    mapButton_->move(x, area.bottom() - kButtonMargin - kButtonSize);
    mapButton_->raise();
}
