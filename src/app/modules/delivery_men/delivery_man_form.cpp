#include "app/modules/delivery_men/delivery_man_form.h"

#include "app/data/online/delivery_men_remote_data_source.h"

namespace {

std::optional<ProfileModel> asProfile(const std::optional<DeliveryMenModel>& man) {
    if (!man)
        return std::nullopt;
    ProfileModel person;
    person.id = man->id;
    person.fName = man->fName;
    person.lName = man->lName;
    person.phone = man->phone;
    person.email = man->email;
    return person;
}

} // namespace

DeliveryManForm::DeliveryManForm(const std::optional<DeliveryMenModel>& man, QObject* parent)
    : PersonForm(asProfile(man), parent) {
    isLoading.set(false);
}

QCoro::Task<> DeliveryManForm::save() {
    if (saving.isSaving() || !formKey.validate())
        co_return;
    auto send = [man = profile(std::nullopt)] { return DeliveryMenRemoteDataSource().store(man); };
    co_await store(send);
}
