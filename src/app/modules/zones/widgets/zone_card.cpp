#include "app/modules/zones/widgets/zone_card.h"

#include "app/core/constants/colors.h"
#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/default_alert.h"
#include "app/core/widgets/divider.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/sizer.h"
#include "app/modules/zones/widgets/create_zone.h"
#include "app/modules/zones/zone_form.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/overlay.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

pos::InfoCardOptions cardOf(const ZonesGetModel& zone, std::function<void()> reload) {
    const qint64 id = zone.id.value_or(0);
    const QString charge =
        zone.minimumShippingCharge ? QString::number(*zone.minimumShippingCharge) : QString();
    return {.icon = QStringLiteral("location_on"),
            .lines = {{QStringLiteral("اسم المنطقة : "), zone.name.value_or(QString())},
                      {QStringLiteral("الحد الأدنى لرسوم الشحن : "), charge}},
            .actions = {{QStringLiteral("تعديل"), [zone, reload] { showCreateZone(zone, reload); }},
                        {QStringLiteral("حذف"), [id, reload] {
                             showDefaultAlert(new ZoneDeleteConfirmation(id, reload));
                         }}}};
}

} // namespace

ZoneCard::ZoneCard(const ZonesGetModel& zone, std::function<void()> reload, QWidget* parent)
    : InfoCard(cardOf(zone, std::move(reload)), parent) {}

ZoneDeleteConfirmation::ZoneDeleteConfirmation(qint64 id, std::function<void()> onDeleted,
                                               QWidget* parent)
    : QWidget(parent) {
    auto* deletion = new ZoneDeletion(id, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new pos::labelStyle(QStringLiteral("هل تريد حذف هذة المنطقة"),
                                          pos::styles{}.normalBold,
                                          {.textAlign = Qt::AlignCenter}));
    column->addWidget(new pos::sizer);
    column->addWidget(pos::divider());
    column->addWidget(new pos::sizer);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    auto* remove = new pos::appButton(
        {.caption = QStringLiteral("حذف"),
         .onTap = [deletion] { pos::launch(deletion->remove(), "zone deletion"); },
         .color = pos::redColor,
         .height = 44,
         .width = 120});
    remove->setObjectName(QStringLiteral("deleteZone"));
    buttons->addWidget(remove);
    buttons->addWidget(new pos::appButton({.caption = QStringLiteral("الغاء"),
                                           .onTap = [this] { pos::Overlay::closeContaining(this); },
                                           .height = 44,
                                           .width = 120}));
    buttons->addStretch();
    column->addLayout(buttons);
    pos::disableWhile(remove, deletion->saving.isSaving);
    connect(deletion, &ZoneDeletion::deleted, this, [this, onDeleted = std::move(onDeleted)] {
        pos::Overlay::closeContaining(this);
        if (onDeleted)
            onDeleted();
    });
}
