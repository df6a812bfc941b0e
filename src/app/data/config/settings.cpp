#include "app/data/config/settings.h"

#include "app/core/constants/colors.h"
#include "app/models/public/config_model.h"
#include "platform/core/installation_settings.h"
#include "platform/core/navigation/route_argument.h"

#include <QPointer>
#include <optional>

namespace {

// The texts kept for one sign-in. The guard empties when its state is released, so a state made
// later at the same address does not inherit them.
struct FixedTexts {
    QPointer<QObject> session;
    std::optional<QString> slogan;
    std::optional<QString> description;
    std::optional<QString> phone;
    std::optional<QString> address;
    std::optional<QString> client;
};

Settings::SignIn askSignIn() {
    if (Settings::signIn == nullptr)
        throw pos::NotRegistered("not registered: nobody has signed in");
    return Settings::signIn();
}

QString fixedText(std::optional<QString> FixedTexts::*slot, QString ConfigModel::*field) {
    static FixedTexts texts;
    const Settings::SignIn signIn = askSignIn();
    if (texts.session != &signIn.session) {
        texts = FixedTexts{};
        texts.session = &signIn.session;
    }
    std::optional<QString>& text = texts.*slot;
    if (!text)
        text = signIn.config ? (*signIn.config).*field : QString();
    return *text;
}

} // namespace

Settings::Settings() {
    const std::optional<ConfigModel>& config = askSignIn().config;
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
    return askSignIn().state;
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
