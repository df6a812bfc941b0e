#include "app/modules/order_details/delivery_on_map_view.h"

#include "app/core/widgets/bar_screen.h"
#include "app/core/widgets/floating_button.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/static_map_image.h"
#include "app/modules/order_details/order_details_controller.h"
#include "app/modules/order_details/order_track.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/url_opener.h"

#include <QVBoxLayout>

deliveryOnMap::deliveryOnMap()
    : controller(pos::Registry::find<OrderDetailsController>())
    , body_(new QWidget) {
    setObjectName(QStringLiteral("deliveryOnMap"));
    pos::barScreen(this)->addWidget(body_, 1);
    auto* bodyLayout = new QVBoxLayout(body_);
    bodyLayout->setContentsMargins(0, 0, 0, 0);

    const Order* order = controller->order();
    const std::optional<pos::MapPosition> position =
        order && order->track ? trackPosition(*order->track) : std::nullopt;
    if (!position) {
        auto* note = new pos::labelStyle(QStringLiteral("البيانات غير كافية"),
                                         pos::styles{}.subtitle, {.textAlign = Qt::AlignCenter});
        note->setObjectName(QStringLiteral("notEnoughData"));
        bodyLayout->addWidget(note);
        return;
    }
    bodyLayout->addWidget(new pos::StaticMapImage(trackMap(*position)));

    const QUrl link = mapsSiteLink(*position);
    auto* button = new pos::FloatingButton(
        QStringLiteral("map"), [link] { pos::UrlOpener::instance()->openUrl(link); }, body_);
    button->setObjectName(QStringLiteral("openMapsSite"));
}
