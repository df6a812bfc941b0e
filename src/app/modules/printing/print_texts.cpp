/*
 * Turns the session's settings and an order's fields into the strings that go on paper. Missing
 * optional fields become empty text or a default number instead of an error, so a gap in the data
 * leaves a gap on the page rather than stopping the document. The functions that take an order or
 * a line work from that argument alone, while the vendor's texts, the logo and the footer are read
 * from the settings at the moment of the call.
 */
#include "app/modules/printing/print_texts.h"

#include "app/data/config/settings.h"
#include "app/models/order/order_details_model.h"
#include "app/models/reading/read_error.h"
#include "app/services/session/signed_in_state.h"

#include <cmath>

namespace print_texts {

VendorTexts VendorTexts::current() {
    const SignedInState* signedIn = SignedInState::tryCurrent();
    if (!signedIn)
        return {};
    const auto& profile = signedIn->vendorProfile();
    // The values are matched to the members by position, and they are all strings, so a swapped
    // pair would still compile. Keep this order the same as the declaration's.
    return {profile ? profile->name() : QString(),
            Settings::client(),
            Settings::description(),
            Settings::phone(),
            Settings::address(),
            Settings::slogan()};
}

QString logoAddress() {
    return SignedInState::tryCurrent() ? Settings().logo : QString();
}

QString footer() {
    return QStringLiteral("Powered by Morvek ") + Settings::website();
}

QString wholeNumber(double value) {
    // Catches infinities as well as NaN, which would otherwise print as "inf" or "nan".
    if (!std::isfinite(value))
        return {};
    // Adding 0 turns a rounded -0 into 0.
    return QString::number(std::round(value) + 0.0, 'f', 0);
}

QString itemCount(const Order& order) {
    double count = 0;
    // An order without details gives "0.00"; quantities of 2 and 1.5 give "3.50".
    if (order.details)
        for (const OrderDetailsLine& line : *order.details)
            count += line.quantity ? line.quantity->toDouble() : 0;
    return QString::number(count, 'f', 2);
}

QString productName(const OrderDetailsLine& line) {
    return line.foodDetails ? line.foodDetails->name.value_or(QString()) : QString();
}

QString nameWithOptions(const OrderDetailsLine& line) {
    QString name = productName(line);
    for (const nlohmann::json& value : line.variation) {
        // On a value that is not an object find() returns end(), so such an entry is skipped like
        // one without a label.
        const auto label = value.find("label");
        if (label == value.end() || label->is_null())
            continue;
        // A string is taken out directly because dump() would keep its quotes; a label that is the
        // number 5 is dumped and becomes "(5)".
        const std::string text = label->is_string() ? label->get<std::string>() : label->dump();
        name += QLatin1Char('(') + QString::fromStdString(text) + QLatin1Char(')');
    }
    return name;
}

// The price already covers the line's whole quantity, so it is not multiplied here.
QString lineTotal(const OrderDetailsLine& line) {
    return wholeNumber(line.price.value_or(0));
}

QString unitPrice(const OrderDetailsLine& line) {
    const double count = line.quantity ? line.quantity->toDouble() : 1;
    // A price of 100 over a quantity of 3 gives "33". The zero test comes before the division.
    return count == 0 ? QString() : wholeNumber(line.price.value_or(0) / count);
}

QString quantity(const OrderDetailsLine& line) {
    return line.quantity ? line.quantity->text() : QString();
}

QString notesParagraph(const Order& order) {
    QString paragraph;
    if (order.details)
        for (const OrderDetailsLine& line : *order.details)
            if (line.notes && !line.notes->isEmpty())
                paragraph += productName(line) + QStringLiteral(": ") + *line.notes;
    // No separator is put between the parts: a note "hot" for Tea and an order note "fast" give
    // "Tea: hotfast".
    return paragraph + order.orderNote.value_or(QString());
}

QString dateOrEmpty(const Order& order) {
    // Only a failed read becomes empty text; any other exception goes on to the caller.
    try {
        return order.formatedDate();
    } catch (const reading::ReadError&) {
        return {};
    }
}

QString timeOrEmpty(const Order& order) {
    try {
        return order.formatedTime();
    } catch (const reading::ReadError&) {
        return {};
    }
}

} // namespace print_texts
