#pragma once

#include <QDateTime>
#include <QObject>
#include <chrono>
#include <functional>

namespace pos {

// The source of the current time and of periodic ticks, so that what depends on the passing
// of time can be driven by a fake in tests.
class Clock {
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const = 0;
    // Runs `tick` every `period` from now on, for as long as `context` lives.
    virtual void every(std::chrono::milliseconds period, QObject* context,
                       std::function<void()> tick) = 0;

    // The clock of the machine.
    static Clock& system();
};

} // namespace pos
