#include "app/modules/delivery_men/widgets/create_delivery_man.h"

#include "app/core/widgets/default_alert.h"
#include "app/modules/delivery_men/delivery_man_form.h"
#include "app/modules/users/widgets/person_fields.h"
#include "platform/core/task_launcher.h"

CreateDeliveryMan::CreateDeliveryMan(const std::optional<DeliveryMenModel>& man,
                                     std::function<void()> onSaved, QWidget* parent)
    : CreateDeliveryMan(new DeliveryManForm(man), std::move(onSaved), parent) {}

CreateDeliveryMan::CreateDeliveryMan(DeliveryManForm* form, std::function<void()> onSaved,
                                     QWidget* parent)
    : FormDialog({.title = QStringLiteral("انشاء عامل توصيل"),
                  .isLoading = &form->isLoading,
                  .saving = &form->saving,
                  .formKey = &form->formKey,
                  .onSave = [form] { pos::launch(form->save(), "delivery man"); }},
                 parent)
    , form_(form) {
    form_->setParent(this);
    addPersonFields(*this, *form_);
    connect(form_, &PersonForm::saved, this,
            [this, onSaved = std::move(onSaved)] { closeThen(onSaved); });
}

void showCreateDeliveryMan(const std::optional<DeliveryMenModel>& man,
                           std::function<void()> onSaved) {
    showDefaultAlert(new CreateDeliveryMan(man, std::move(onSaved)));
}
