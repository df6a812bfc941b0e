#pragma once

#include "app/models/reading/number.h"

#include <QString>
#include <optional>

namespace pos {

// What a numeric input accepts: any number, or whole numbers only.
enum class NumberKind { decimal, whole };

// Reads what a cashier typed into a numeric input: the whole text is one number in plain
// notation (an optional sign, digits, an optional fraction; blanks around it are allowed). Arabic
// keyboards give their own digits (٠ to ٩, and the Persian ۰ to ۹) and the Arabic decimal
// separator "٫": "١٢٫٥" reads as 12.5. An exponent, a second number or any other text reads as
// nothing, so a field keeps its last number. A whole number comes back as an integer, so it goes
// out as "12" and not "12.0".
std::optional<Number> readNumberInput(const QString& text, NumberKind kind = NumberKind::decimal);

// The message under a numeric input whose text is not a number.
QString numberInputError();

} // namespace pos
