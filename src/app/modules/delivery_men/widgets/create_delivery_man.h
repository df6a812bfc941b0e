#pragma once

#include "app/core/widgets/form_dialog.h"
#include "app/models/public/delivery_men_model.h"

#include <functional>
#include <optional>

class DeliveryManForm;

// The delivery-man dialog: a new delivery man, or the one handed in. After an accepted save it
// closes and runs `onSaved`.
class CreateDeliveryMan : public pos::FormDialog {
    Q_OBJECT
public:
    CreateDeliveryMan(const std::optional<DeliveryMenModel>& man, std::function<void()> onSaved,
                      QWidget* parent = nullptr);

    DeliveryManForm& state() const { return *form_; }

private:
    CreateDeliveryMan(DeliveryManForm* form, std::function<void()> onSaved, QWidget* parent);

    DeliveryManForm* form_;
};

void showCreateDeliveryMan(const std::optional<DeliveryMenModel>& man,
                           std::function<void()> onSaved);
