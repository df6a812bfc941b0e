#pragma once

#include "app/models/public/delivery_men_model.h"
#include "app/modules/users/person_form.h"

// The state of the delivery-man dialog. A delivery man has no role, and nothing is loaded before
// the form shows.
class DeliveryManForm : public PersonForm {
    Q_OBJECT
public:
    explicit DeliveryManForm(const std::optional<DeliveryMenModel>& man, QObject* parent = nullptr);

    // Validates the form, then sends the delivery man; nothing while a save runs.
    QCoro::Task<> save();
};
