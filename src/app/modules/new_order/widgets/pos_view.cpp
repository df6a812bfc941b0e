/*
 * Builds the point-of-sale page as a fixed column holding a bar and a body, with an end drawer
 * floating over both. The constructor installs the column, takes the first layout from
 * followLayout and calls rebuild(), which replaces bar and body. Later layout changes arrive
 * through the followLayout callback and run rebuild() again. The widgets work on the shared
 * controller, so replacing them does not replace the controller.
 */
#include "app/modules/new_order/widgets/pos_view.h"

#include "app/core/constants/permission_keys.h"
#include "app/core/functions/permissions.h"
#include "app/core/widgets/customized_appbar.h"
#include "app/core/widgets/end_drawer.h"
#include "app/core/widgets/screen_layout.h"
#include "app/core/widgets/white_background.h"
#include "app/modules/new_order/new_order_controller.h"
#include "app/modules/new_order/widgets/client_cart.h"
#include "app/modules/new_order/widgets/menue.h"
#include "platform/core/navigation/registry.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int kPosDrawerWidth = 420;

} // namespace

PosView::PosView(QWidget* parent)
    : QWidget(parent)
    , controller_(pos::Registry::find<NewOrderController>())
    , drawer_(new pos::EndDrawer(this, kPosDrawerWidth)) {
    setObjectName(QStringLiteral("posView"));
    pos::whiteBackground(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    narrow_ = pos::followLayout(this, [this](bool narrow) {
        if (narrow == narrow_)
            return;
        narrow_ = narrow;
        rebuild();
    });
    rebuild();
}

void PosView::rebuild() {
    // Both are null on the first call. Later, hiding takes effect at once while deleteLater()
    // waits for the event loop, so without hide() the old widgets could still show beside the new
    // ones.
    for (QWidget* old : {bar_, body_}) {
        if (old) {
            old->hide();
            old->deleteLater();
        }
    }
    auto* column = static_cast<QVBoxLayout*>(layout());
    const bool leading =
        isResetaurant() || checkPermission({permission::callcenter, permission::supervisor});
    std::function<void()> openDrawer;
    // In the wide layout the callback stays empty, since the full cart is already on the page and
    // the drawer has no content.
    if (narrow_)
        openDrawer = [this] { drawer_->openDrawer(); };
    bar_ = new pos::CustomizedAppbar(leading, std::move(openDrawer));
    column->addWidget(bar_);

    body_ = new QWidget;
    body_->setObjectName(QStringLiteral("posBody"));
    auto* row = new QHBoxLayout(body_);
    row->setContentsMargins(8, 8, 8, 8);
    NewOrderController& c = *controller_;
    if (narrow_) {
        row->addWidget(new ClientCartMobile(c), 4);
        row->addWidget(new MenueMobile(c), 6);
        drawer_->setContent(new clientCart(c, [this] { drawer_->closeDrawer(); }));
    } else {
        // Closes the drawer before emptying it, as it may be open when the page becomes wide.
        drawer_->closeDrawer();
        drawer_->setContent(nullptr);
        // Stretches 4 and 6 share the row: of 1000 free pixels the cart gets about 400 and the
        // menu 600, as far as their size limits allow.
        row->addWidget(new clientCart(c), 4);
        row->addWidget(new menue(c), 6);
    }
    column->addWidget(body_, 1);
    // A page already shown does not show what is added to it by itself.
    bar_->show();
    body_->show();
    // Newly added siblings stack above older ones, so the drawer has to be raised after every
    // rebuild.
    drawer_->raise();
}
