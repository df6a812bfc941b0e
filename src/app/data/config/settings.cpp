#include "app/data/config/settings.h"

#include "app/core/constants/colors.h"
#include "app/services/session/signed_in_state.h"
#include "platform/core/installation_settings.h"

#include <QPointer>
#include <optional>

namespace {

// The texts kept for one sign-in. The guard empties when its state is released, so a state made
// later at the same address does not inherit them.
struct FixedTexts {
    QPointer<SignedInState> state;
    std::optional<QString> slogan;
    std::optional<QString> description;
    std::optional<QString> phone;
    std::optional<QString> address;
    std::optional<QString> client;
};

QString fixedText(std::optional<QString> FixedTexts::*slot, QString ConfigModel::*field) {
    static FixedTexts texts;
    SignedInState& state = Settings::signedInState();
    if (texts.state != &state) {
        texts = FixedTexts{};
        texts.state = &state;
    }
    std::optional<QString>& text = texts.*slot;
    if (!text)
        text = state.config ? (*state.config).*field : QString();
    return *text;
}

} // namespace

Settings::Settings() {
    const std::optional<ConfigModel>& config = signedInState().config;
    if (!config)
        return;
    logo = config->logo;
    taxes = config->taxes.toDouble();
    deliveryCharge = config->minimumShippingCharge.toDouble();
    customerInfoRequiredInTakeaway = config->isCustomerInfoRequiredInTakeaway;
    additionalDiscountForCallcenter = config->isAdditionalDiscountAvailableForCallcenter;
    addedPercentageOnDinning = config->addedPercentageOnDinning.toDouble();
    takeawayCanBeEdited = config->isTakeawayCanBeEdited;
}

QString Settings::website() {
    return pos::installationSettings().website;
}

const QColor& Settings::mainColor() {
    return pos::mainColor;
}

SignedInState& Settings::signedInState() {
    return SignedInState::current();
}

QString Settings::slogan() {
    return fixedText(&FixedTexts::slogan, &ConfigModel::metaDescription);
}

QString Settings::description() {
    return fixedText(&FixedTexts::description, &ConfigModel::metaDescription);
}

QString Settings::phone() {
    return fixedText(&FixedTexts::phone, &ConfigModel::phone);
}

QString Settings::address() {
    return fixedText(&FixedTexts::address, &ConfigModel::address);
}

QString Settings::client() {
    return fixedText(&FixedTexts::client, &ConfigModel::name);
}
