#pragma once

#include <QString>
#include <optional>

enum class PaymentMethod { cash, visa, cashOnDelivery, scheduled };

struct PaymentMethodExtension {
    // The wire text: "cash", "visa", "cash_on_delivery", "scheduled".
    static QString paymentMethod(PaymentMethod method);
    // The Arabic label the order lists show.
    static QString label(PaymentMethod method);
};

// The orders read every text outside the four wire texts, and no text at all, as cash.
PaymentMethod paymentMethodFromWire(const std::optional<QString>& text);
