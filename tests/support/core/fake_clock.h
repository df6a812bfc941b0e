#pragma once

#include "platform/core/clock.h"

#include <QPointer>
#include <vector>

namespace pos::test {

// A clock that stands still until it is moved; moving it runs the ticks that fall due on the
// way, in time order, each with the clock set to its moment.
class FakeClock final : public Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2024, 3, 7), QTime(12, 0)))
        : now_(std::move(start)) {}

    QDateTime now() const override { return now_; }
    void every(std::chrono::milliseconds period, QObject* context,
               std::function<void()> tick) override;

    void advance(std::chrono::milliseconds by);

private:
    struct Ticker {
        QPointer<QObject> context;
        std::chrono::milliseconds period;
        QDateTime due;
        std::function<void()> tick;
    };

    QDateTime now_;
    std::vector<Ticker> tickers_;
};

} // namespace pos::test
