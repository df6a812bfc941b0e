#pragma once

#include <memory>
#include <optional>
#include <utility>

// A part of a record that is seldom there, kept on the heap: absent, it costs a pointer instead of
// its whole size inline, which a list of a thousand records repeats a thousand times. It reads as
// a std::optional does, and copies the part with the record.
template <class T> class OptionalPart {
public:
    OptionalPart() = default;
    OptionalPart(std::nullopt_t) {}
    OptionalPart(T value)
        : part_(std::make_unique<T>(std::move(value))) {}
    OptionalPart(std::optional<T> value)
        : part_(value ? std::make_unique<T>(std::move(*value)) : nullptr) {}
    OptionalPart(const OptionalPart& other)
        : part_(other.part_ ? std::make_unique<T>(*other.part_) : nullptr) {}
    OptionalPart(OptionalPart&&) noexcept = default;
    OptionalPart& operator=(const OptionalPart& other) {
        if (this != &other)
            part_ = other.part_ ? std::make_unique<T>(*other.part_) : nullptr;
        return *this;
    }
    OptionalPart& operator=(OptionalPart&&) noexcept = default;
    ~OptionalPart() = default;

    bool has_value() const { return part_ != nullptr; }
    explicit operator bool() const { return has_value(); }
    const T& operator*() const { return *part_; }
    T& operator*() { return *part_; }
    const T* operator->() const { return part_.get(); }
    T* operator->() { return part_.get(); }
    T value_or(T fallback) const { return part_ ? *part_ : std::move(fallback); }
    void reset() { part_.reset(); }
    template <class... Args> T& emplace(Args&&... args) {
        part_ = std::make_unique<T>(std::forward<Args>(args)...);
        return *part_;
    }

private:
    std::unique_ptr<T> part_;
};
