#include "app/data/config/settings.h"

#include "app/core/constants/colors.h"
#include "app/modules/home/home_controller.h"
#include "platform/core/installation_settings.h"
#include "platform/core/navigation/registry.h"

#include <QPointer>
#include <optional>

namespace {

// The texts kept for one board. The guard empties when that board is released, so a board made
// later at the same address does not inherit them.
struct FixedTexts {
    QPointer<HomeController> board;
    std::optional<QString> slogan;
    std::optional<QString> description;
    std::optional<QString> phone;
    std::optional<QString> address;
    std::optional<QString> client;
};

QString fixedText(std::optional<QString> FixedTexts::*slot, QString ConfigModel::*field) {
    static FixedTexts texts;
    HomeController& board = Settings::homeController();
    if (texts.board != &board) {
        texts = FixedTexts{};
        texts.board = &board;
    }
    std::optional<QString>& text = texts.*slot;
    if (!text)
        text = board.config ? (*board.config).*field : QString();
    return *text;
}

} // namespace

Settings::Settings() {
    const std::optional<ConfigModel>& config = homeController().config;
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

HomeController& Settings::homeController() {
    return *pos::Registry::find<HomeController>();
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
