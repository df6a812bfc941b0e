#pragma once

#include <QDateTime>
#include <optional>
#include <type_traits>

namespace pos {

// What a date or time picker gives its host when the user cancels it or closes it unanswered:
// nothing (the host clears its value), a value of the host's choosing, or the moment of the
// cancel. The screens differ on this, so each says which.
template <typename T> class OnCancel {
public:
    static OnCancel nothing() { return OnCancel(Gives::nothing, T{}); }
    static OnCancel now() { return OnCancel(Gives::now, T{}); }
    static OnCancel give(T value) { return OnCancel(Gives::value, std::move(value)); }

    // The answer of a picker cancelled at `moment`.
    std::optional<T> answer(const QDateTime& moment) const {
        switch (gives_) {
        case Gives::nothing:
            return std::nullopt;
        case Gives::value:
            return value_;
        case Gives::now:
            break;
        }
        if constexpr (std::is_same_v<T, QTime>)
            return moment.time();
        else if constexpr (std::is_same_v<T, QDate>)
            return moment.date();
        else
            return moment;
    }

private:
    enum class Gives { nothing, value, now };
    OnCancel(Gives gives, T value)
        : gives_(gives)
        , value_(std::move(value)) {}

    Gives gives_;
    T value_;
};

} // namespace pos
