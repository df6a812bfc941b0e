#include "app/enums/payment_method.h"

#include <array>

namespace {

struct Method {
    PaymentMethod method;
    const char* wire;
    const char* label;
};

constexpr std::array<Method, 4> methods{{
    {PaymentMethod::cash, "cash", "كاش"},
    {PaymentMethod::visa, "visa", "فيزا"},
    {PaymentMethod::cashOnDelivery, "cash_on_delivery", "كاش عند التوصيل"},
    {PaymentMethod::scheduled, "scheduled", "دفع مجدول"},
}};

const Method& methodOf(PaymentMethod method) {
    return methods[static_cast<std::size_t>(method)];
}

} // namespace

QString PaymentMethodExtension::paymentMethod(PaymentMethod method) {
    return QString::fromLatin1(methodOf(method).wire);
}

QString PaymentMethodExtension::label(PaymentMethod method) {
    return QString::fromUtf8(methodOf(method).label);
}

PaymentMethod paymentMethodFromWire(const std::optional<QString>& text) {
    if (text) {
        for (const Method& method : methods) {
            if (*text == QLatin1String(method.wire))
                return method.method;
        }
    }
    return PaymentMethod::cash;
}
