#include "app/modules/delivery_men/widgets/delivery_man_card.h"

#include "app/core/widgets/switch_button.h"
#include "app/data/online/delivery_men_remote_data_source.h"
#include "app/modules/delivery_men/widgets/create_delivery_man.h"
#include "app/modules/users/widgets/reset_password.h"
#include "platform/core/task_launcher.h"

namespace {

pos::InfoCardOptions cardOf(const DeliveryMenModel& man, std::function<void()> reload) {
    const qint64 id = man.id.value_or(0);
    // The activation's reply is not read: the next reload shows the back-end's state.
    auto* on = new pos::SwitchButton(
        {.value = man.status.value_or(false), .onChanged = [id](bool) {
             pos::launch(DeliveryMenRemoteDataSource().activateDelivery(id), "delivery switch");
         }});
    return {.icon = QStringLiteral("person"),
            .lines = {{.text = man.name()},
                      {.text = man.phone.value_or(QString())},
                      {.text = man.email.value_or(QString())}},
            .toggle = on,
            .actions = {
                {QStringLiteral("تعديل"), [man, reload] { showCreateDeliveryMan(man, reload); }},
                {QStringLiteral("تغيير الباسورد"), [id] {
                     showResetPassword(id, [](qint64 who, QString password) {
                         return DeliveryMenRemoteDataSource().resetPassword(who, password);
                     });
                 }}}};
}

} // namespace

DeliveryManCard::DeliveryManCard(const DeliveryMenModel& man, std::function<void()> reload,
                                 QWidget* parent)
    : InfoCard(cardOf(man, std::move(reload)), parent) {}
