#include "app/modules/addons/addons_view.h"

#include "app/core/constants/colors.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/list_screen.h"
#include "app/modules/addons/addons_controller.h"
#include "app/modules/addons/widgets/create_addons.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/overlay_host.h"

#include <QVBoxLayout>

namespace {

void showAddonForm(std::optional<AddOns> addOn) {
    if (auto* host = pos::OverlayHost::instance())
        host->showBottomSheet(new CreateAddons(std::move(addOn)));
}

} // namespace

AddonsView::AddonsView()
    : controller_(pos::Registry::find<AddonsController>()) {
    setObjectName(QStringLiteral("addonsView"));
    auto& c = *controller_;
    auto* body = pos::screenBody(this);
    auto* create = new pos::appButton({.caption = QStringLiteral("انشاء"),
                                       .onTap = [] { showAddonForm(std::nullopt); },
                                       .height = 44,
                                       .width = 140});
    create->setObjectName(QStringLiteral("createButton"));
    body->addWidget(create, 0, Qt::AlignLeading);

    auto idOf = [&c](int row) { return c.addons.at(row).id.value_or(0); };
    pos::CellPart onOff =
        pos::CellPart::switchButton(Qt::CheckStateRole, [&c, idOf](int row, bool on) {
            pos::launch(c.updateStatus(idOf(row), on ? 1 : 0), "an add-on's status");
        });
    onOff.enabledRole = pos::HeldRows::idleRole;
    pos::CellPart remove =
        pos::CellPart::iconButton(QStringLiteral("delete"), pos::redColor, [&c, idOf](int row) {
            pos::launch(c.deleteAddons(idOf(row)), "deleting an add-on");
        });
    remove.enabledRole = pos::HeldRows::idleRole;
    using W = pos::ColumnWidth;
    auto* table = pos::listTable(
        &c.addons, {W::small, W::large, W::small, W::medium},
        {onOff,
         pos::CellPart::textButton(QStringLiteral("تعديل"),
                                   [&c](int row) { showAddonForm(c.addons.at(row)); }),
         remove});
    table->setObjectName(QStringLiteral("addonsTable"));
    body->addWidget(pos::whileLoading(c.isLoading, table), 1);
}
