#include "support/core/fake_clock.h"

#include <algorithm>

namespace pos::test {

void FakeClock::every(std::chrono::milliseconds period, QObject* context,
                      std::function<void()> tick) {
    tickers_.push_back({context, period, now_.addDuration(period), std::move(tick)});
}

void FakeClock::advance(std::chrono::milliseconds by) {
    const QDateTime target = now_.addDuration(by);
    for (;;) {
        std::erase_if(tickers_, [](const Ticker& t) { return t.context.isNull(); });
        auto next =
            std::min_element(tickers_.begin(), tickers_.end(),
                             [](const Ticker& a, const Ticker& b) { return a.due < b.due; });
        if (next == tickers_.end() || next->due > target)
            break;
        now_ = next->due;
        next->due = next->due.addDuration(next->period);
        // The tick may register further tickers, so it runs from a copy.
        const auto tick = next->tick;
        tick();
    }
    now_ = target;
}

} // namespace pos::test
