#include "app/modules/zones/widgets/create_zone.h"

#include "app/core/constants/colors.h"
#include "app/core/widgets/default_alert.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/interface_fonts.h"
#include "app/modules/zones/zone_form.h"
#include "platform/core/task_launcher.h"

#include <QLabel>

CreateZone::CreateZone(const std::optional<ZonesGetModel>& zone, std::function<void()> onSaved,
                       QWidget* parent)
    : CreateZone(new ZoneForm(zone), std::move(onSaved), parent) {}

CreateZone::CreateZone(ZoneForm* form, std::function<void()> onSaved, QWidget* parent)
    : FormDialog({.title = form->title(),
                  .isLoading = &form->isLoading,
                  .saving = &form->saving,
                  .formKey = &form->formKey,
                  .onSave = [form] { pos::launch(form->save(), "zone"); }},
                 parent)
    , form_(form) {
    form_->setParent(this);
    addRow(
        new pos::formTextField({.label = QStringLiteral("الاسم "),
                                .initialValue = form->name,
                                .action = [form](const QString& typed) { form->name = typed; }}));
    auto* money = new QLabel;
    money->setPixmap(pos::materialIcon(QStringLiteral("attach_money"), pos::greyColor).pixmap(20));
    // Only a whole number changes the charge: the list could not read a fraction back.
    addRow(new pos::formTextField({.label = QStringLiteral("الحد الأدنى لرسوم الشحن"),
                                   .initialValue = form->chargeText(),
                                   .prefix = money,
                                   .number = pos::NumberKind::whole,
                                   .onNumber = [form](const Number& charge) {
                                       form->minimumShippingCharge = charge.toInteger();
                                   }}));
    connect(form_, &ZoneForm::saved, this,
            [this, onSaved = std::move(onSaved)] { closeThen(onSaved); });
}

void showCreateZone(const std::optional<ZonesGetModel>& zone, std::function<void()> onSaved) {
    showDefaultAlert(new CreateZone(zone, std::move(onSaved)));
}
