#pragma once

#include <cmath>

namespace demo {

// An amount of money as the back-end keeps it, in whole cents, so that a sum of amounts has two
// decimals at most (4946.72, never the 4946.720000000001 of summed doubles). Every amount that
// is added up is rounded to the cent first.
class Cents {
public:
    Cents() = default;
    static Cents of(double amount) { return Cents(std::llround(amount * 100)); }

    double amount() const { return double(cents_) / 100; }

    Cents& operator+=(Cents other) {
        cents_ += other.cents_;
        return *this;
    }
    friend Cents operator+(Cents a, Cents b) { return a += b; }
    friend Cents operator-(Cents a, Cents b) { return Cents(a.cents_ - b.cents_); }

private:
    explicit Cents(long long cents)
        : cents_(cents) {}

    long long cents_ = 0;
};

} // namespace demo
