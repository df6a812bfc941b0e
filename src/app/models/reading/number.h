#pragma once

#include <QString>
#include <nlohmann/json_fwd.hpp>
#include <type_traits>
#include <variant>

// A JSON number that keeps whether it came as an integer or as a decimal, so 2 and 2.0 stay apart
// when a record is written back.
class Number {
public:
    Number() = default;
    Number(int value)
        : value_(qint64(value)) {}
    Number(qint64 value)
        : value_(value) {}
    Number(double value)
        : value_(value) {}

    bool isInteger() const { return std::holds_alternative<qint64>(value_); }
    double toDouble() const;
    // The integer itself, or the decimal truncated towards zero.
    qint64 toInteger() const;

    // Integers as digits, decimals in their shortest form with ".0" when whole.
    QString text() const;
    nlohmann::ordered_json toJson() const;

    friend bool operator==(const Number&, const Number&) = default;

private:
    std::variant<qint64, double> value_{qint64(0)};
};
