/*
 * Builds the address form on a twelve-column grid and ties it to its controller. The inputs write
 * straight into the controller's text handles, the save button launches save(), and the
 * controller's saved() signal closes the overlay. The zone choice starts as an empty placeholder,
 * which rebuildZones() swaps for a real drop-down when `zones` changes. That same step decides
 * whether the delivery price can be typed or comes from the chosen zone.
 */
#include "app/modules/pickers/widgets/create_client_address.h"

#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/form_buttons.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/searchable_drop_down.h"
#include "app/modules/pickers/create_client_address_controller.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/overlay.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// One input of the form. The defaults describe a required plain text, so a row names only what
// differs from that.
struct Input {
    const char* label;
    pos::TextController* text;
    pos::KeyboardType type = pos::KeyboardType::text;
    bool required = true;
    bool isPhone = false;
};

pos::formTextField* field(const Input& input) {
    pos::FormTextFieldOptions options;
    options.label = QString::fromUtf8(input.label);
    options.controller = input.text;
    options.type = input.type;
    options.required = input.required;
    options.isPhone = input.isPhone;
    return new pos::formTextField(options);
}

// The drop-down shows the name and hands back the whole zone, so chooseZone() has the charge at
// hand without a lookup.
pos::SearchableItem<ZoneModel> item(const ZoneModel& zone) {
    return {zone, zone.name.value_or(QString())};
}

} // namespace

CreateClientAddress::CreateClientAddress(CustomerSearchModel client,
                                         std::function<void(const CustomerAddressModel&)> onSaved,
                                         QWidget* parent)
    : QWidget(parent)
    , controller_(new CreateClientAddressController(std::move(client), std::move(onSaved), this)) {
    setObjectName(QStringLiteral("createClientAddress"));
    auto& c = *controller_;
    using K = pos::KeyboardType;

    auto* form = new pos::Form;
    auto* grid = new QGridLayout(form);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    // Row by row as the form reads; every input spans its share of a twelve-part row, at most
    // half of it.
    const std::vector<std::vector<Input>> rows{
        {{"رقم التواصل", &c.contactNumber, K::phone, true, true},
         {"اسم المستلم", &c.recipientName}},
        {{"رقم العقار", &c.buildingNumber},
         {"الدور", &c.floor, K::number},
         {"شقة", &c.apartment, K::number},
         {"سعر التوصيل", &c.deliveryPrice, K::number}},
        {{"علامة مميزة", &c.landmark}, {"عنوان التوصيل", &c.deliveryAddress, K::text, false}},
        {{"رقم احتياطي", &c.sparePhone, K::phone, false}},
    };
    for (int r = 0; r < int(rows.size()); ++r) {
        // Two inputs get 6 columns each and four get 3. A single input is counted as two, so it
        // also gets 6 and leaves the right half of the grid's columns free.
        const int span = 12 / std::max(int(rows[size_t(r)].size()), 2);
        for (int i = 0; i < int(rows[size_t(r)].size()); ++i) {
            pos::formTextField* input = field(rows[size_t(r)][size_t(i)]);
            grid->addWidget(input, r, i * span, 1, span, Qt::AlignTop);
            // The price input is recognised by its text handle, not by its place, so rows may be
            // reordered. It must stay among them, since deliveryPrice_ is used without a test
            // below.
            if (rows[size_t(r)][size_t(i)].text == &c.deliveryPrice)
                deliveryPrice_ = input;
        }
    }
    deliveryPrice_->setObjectName(QStringLiteral("deliveryPrice"));
    // The spare number shares its row with the zone choice.
    zoneChoice_ = new QWidget;
    // Row 3 holds the spare number in columns 0 to 5, and this takes columns 6 to 11. The position
    // is fixed, so it has to move along when rows are added or removed above.
    grid->addWidget(zoneChoice_, 3, 6, 1, 6, Qt::AlignTop);
    // The key can outlive the form, hence the weak pointer. Once the form has gone, the check
    // passes without touching it.
    c.form.attach([form = QPointer<pos::Form>(form)] { return !form || form->validate(); });

    auto* save = new pos::appButton({.caption = QStringLiteral("حفظ"),
                                     .onTap = [&c] { pos::launch(c.save(), "saving an address"); },
                                     .height = 44});
    save->setObjectName(QStringLiteral("saveAddress"));
    auto* cancel = new pos::appButton({.caption = QStringLiteral("الغاء"),
                                       .onTap = [this] { this->cancel(); },
                                       .color = pos::redColor,
                                       .height = 44});
    cancel->setObjectName(QStringLiteral("cancelAddress"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(cancel);

    auto* column = new QVBoxLayout(this);
    column->addWidget(form);
    column->addLayout(buttons);

    pos::follow(c.zones, this, [this] { rebuildZones(); });
    pos::disableWhile(save, c.saving);
    connect(&c, &CreateClientAddressController::saved, this,
            [this] { pos::Overlay::closeContaining(this); });
    // Launched last, when the followers of `zones` and `saving` are in place and the placeholder
    // is in the grid for rebuildZones() to replace.
    pos::launch(c.loadZones(), "zones");
}

void CreateClientAddress::rebuildZones() {
    auto& c = *controller_;
    std::vector<pos::SearchableItem<ZoneModel>> items;
    for (const ZoneModel& zone : c.zones())
        items.push_back(item(zone));
    // Built anew for each list, because the items are handed over at construction. Searches do not
    // use those items but ask the controller, so they go by its current zones.
    auto* zones = new pos::SearchableDropDown<ZoneModel>(
        {.onChanged = [&c](const ZoneModel& zone) { c.chooseZone(zone); },
         .onSearch =
             [&c](const QString& text) {
                 std::vector<pos::SearchableItem<ZoneModel>> matches;
                 for (const ZoneModel& zone : c.zonesMatching(text))
                     matches.push_back(item(zone));
                 return matches;
             },
         .items = std::move(items)});
    // replaceWidget() puts the new drop-down into the old one's cell and returns the old layout
    // item, which the caller has to delete. It does not delete the old widget, so that is done
    // separately.
    delete zoneChoice_->parentWidget()->layout()->replaceWidget(zoneChoice_, zones);
    zoneChoice_->deleteLater();
    zoneChoice_ = zones;
    // With zones to choose from, the price is the chosen zone's.
    deliveryPrice_->input()->setReadOnly(!c.zones().empty());
}

void CreateClientAddress::cancel() {
    pos::confirmDiscard(this);
}
