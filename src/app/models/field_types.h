#pragma once

#include "app/models/reading/number.h"

#include <QString>
#include <optional>

// Fields that a reply may leave out.
using OptInt = std::optional<qint64>;
using OptText = std::optional<QString>;
using OptBool = std::optional<bool>;
using OptDecimal = std::optional<double>;
using OptNumber = std::optional<Number>;

// The text shown for a field the reply may leave out: empty when it did.
inline QString orEmpty(const OptText& text) {
    return text.value_or(QString());
}
