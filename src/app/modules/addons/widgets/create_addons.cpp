#include "app/modules/addons/widgets/create_addons.h"

#include "app/core/widgets/form_buttons.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/white_background.h"
#include "app/modules/addons/create_addons_state.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/overlay.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

CreateAddons::CreateAddons(std::optional<AddOns> addOn, QWidget* parent)
    : QWidget(parent)
    , state_(new CreateAddonsState(std::move(addOn), this)) {
    setObjectName(QStringLiteral("createAddons"));
    pos::whiteBackground(this);
    auto& s = *state_;
    auto* form = new pos::Form;
    auto* fields = new QVBoxLayout(form);
    fields->setContentsMargins(0, 0, 0, 0);
    pos::FormTextFieldOptions name;
    name.label = QStringLiteral("الاسم");
    name.initialValue = s.name().value_or(QString());
    name.action = [&s](const QString& text) { s.setName(text); };
    auto* nameField = new pos::formTextField(name);
    nameField->setObjectName(QStringLiteral("nameField"));
    fields->addWidget(nameField);
    pos::FormTextFieldOptions price;
    price.label = QStringLiteral("السعر");
    price.initialValue = s.price().text();
    price.type = pos::KeyboardType::number;
    price.number = pos::NumberKind::decimal;
    price.onNumber = [&s](const Number& number) { s.setPrice(number); };
    auto* priceField = new pos::formTextField(price);
    priceField->setObjectName(QStringLiteral("priceField"));
    fields->addWidget(priceField);
    s.formKey.attach([form = QPointer<pos::Form>(form)] { return !form || form->validate(); });

    auto* buttons = pos::formButtons({.onSave = [&s] { pos::launch(s.save(), "an add-on"); },
                                      .onCancel = [this] { pos::confirmDiscard(this); },
                                      .saving = &s.saving,
                                      .saveName = QStringLiteral("saveAddon"),
                                      .cancelName = QStringLiteral("cancelAddon")});

    auto* column = new QVBoxLayout(this);
    column->addWidget(form);
    column->addLayout(buttons);
    connect(&s, &CreateAddonsState::saved, this, [this] { pos::Overlay::closeContaining(this); });
}
