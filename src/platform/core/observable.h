#pragma once

#include <QObject>
#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace pos {

// The signal half of Observable<T>; templates cannot declare signals.
class ObservableBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void changed();
};

namespace detail {

// std::vector declares == for every element type, so the concept alone would accept a list of
// records that cannot be compared and fail to compile; look at the elements instead.
template <typename T> struct Comparable : std::bool_constant<std::equality_comparable<T>> {};
template <typename T, typename A> struct Comparable<std::vector<T, A>> : Comparable<T> {};
template <typename T> struct Comparable<std::optional<T>> : Comparable<T> {};

} // namespace detail

// A value that tells its views when it really changes. Lists are replaced with set() or edited
// in place with edit(), which always notifies.
template <typename T> class Observable : public ObservableBase {
public:
    explicit Observable(T initial = T{}, QObject* parent = nullptr)
        : ObservableBase(parent)
        , value_(std::move(initial)) {}

    const T& get() const { return value_; }
    const T& operator()() const { return value_; }

    void set(T value) {
        if constexpr (detail::Comparable<T>::value) {
            if (value_ == value)
                return;
        }
        value_ = std::move(value);
        Q_EMIT changed();
    }

    template <typename Fn> void edit(Fn&& fn) {
        std::forward<Fn>(fn)(value_);
        Q_EMIT changed();
    }

private:
    T value_;
};

} // namespace pos
