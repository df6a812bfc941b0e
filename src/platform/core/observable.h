#pragma once

#include <QObject>
#include <concepts>
#include <initializer_list>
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

// Calls `fn` now and again after every change of `observable`, for as long as both the observable
// and `receiver` live: a view's first drawing and its redrawing in one place. `fn` takes the value
// or nothing.
template <typename T, typename Fn>
QMetaObject::Connection follow(const Observable<T>& observable, const QObject* receiver, Fn fn) {
    auto call = [&observable, fn = std::move(fn)]() mutable {
        if constexpr (std::is_invocable_v<Fn&, const T&>)
            fn(observable.get());
        else
            fn();
    };
    call();
    return QObject::connect(&observable, &ObservableBase::changed, receiver, std::move(call));
}

// The same over several observables: `fn`, taking nothing, runs now and after a change of any.
template <typename Fn>
void follow(std::initializer_list<const ObservableBase*> observables, const QObject* receiver,
            Fn fn) {
    fn();
    for (const ObservableBase* observable : observables)
        QObject::connect(observable, &ObservableBase::changed, receiver, fn);
}

} // namespace pos
