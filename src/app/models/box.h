#pragma once

#include <memory>

// A value held on the heap with value semantics (copying copies the value), for records that
// contain each other: an inventory line holds its header, whose lines are inventory lines.
template <class T> class Box {
public:
    Box(T value)
        : value_(std::make_unique<T>(std::move(value))) {}
    Box(const Box& other)
        : value_(std::make_unique<T>(*other)) {}
    Box(Box&&) noexcept = default;
    Box& operator=(const Box& other) {
        value_ = std::make_unique<T>(*other);
        return *this;
    }
    Box& operator=(Box&&) noexcept = default;
    ~Box() = default;

    const T& operator*() const { return *value_; }
    T& operator*() { return *value_; }
    const T* operator->() const { return value_.get(); }
    T* operator->() { return value_.get(); }

private:
    std::unique_ptr<T> value_;
};
