#include "platform/core/in_ranges.h"

#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <memory>

namespace pos {
namespace {

// A range is this many items: short enough that the threads finish close together, long enough
// that taking one costs nothing beside reading it.
constexpr std::size_t kRangeSize = 16;
// A list shorter than this is done here sooner than another thread could wake for it.
constexpr std::size_t kShortestShared = 128;

// The ranges of one call, dealt to whichever thread asks next. Shared with the pool's tasks, as
// a task may start only after the call has returned: it then finds nothing left and leaves.
class Dealing {
public:
    Dealing(std::size_t count, const std::function<void(std::size_t, std::size_t)>& work)
        : count_(count)
        , ranges_((count + kRangeSize - 1) / kRangeSize)
        , work_(work) {}

    // Does ranges until none is left to take.
    void takeRanges() {
        for (std::size_t range = next_.fetch_add(1, std::memory_order_relaxed); range < ranges_;
             range = next_.fetch_add(1, std::memory_order_relaxed)) {
            const std::size_t begin = range * kRangeSize;
            work_(begin, std::min(count_, begin + kRangeSize));
            if (done_.fetch_add(1, std::memory_order_acq_rel) + 1 == ranges_)
                done_.notify_all();
        }
    }

    // Returns once every range has been done, by whichever thread took it.
    void waitForAll() {
        for (std::size_t done = done_.load(std::memory_order_acquire); done < ranges_;
             done = done_.load(std::memory_order_acquire))
            done_.wait(done, std::memory_order_acquire);
    }

    std::size_t ranges() const { return ranges_; }

private:
    const std::size_t count_;
    const std::size_t ranges_;
    // Only called for a range taken, which the call waits for: it outlives every use.
    const std::function<void(std::size_t, std::size_t)>& work_;
    std::atomic<std::size_t> next_{0};
    std::atomic<std::size_t> done_{0};
};

} // namespace

void inRanges(std::size_t count, const std::function<void(std::size_t, std::size_t)>& work) {
    if (count < kShortestShared) {
        work(0, count);
        return;
    }
    const auto dealing = std::make_shared<Dealing>(count, work);
    // Every helper is woken at once, and this thread takes ranges too: it never waits on a pool
    // that is all busy, and a call made on one of the pool's threads still ends.
    QThreadPool& pool = *QThreadPool::globalInstance();
    const std::size_t helpers =
        std::min(std::size_t(std::max(pool.maxThreadCount(), 0)), dealing->ranges() - 1);
    for (std::size_t i = 0; i < helpers; ++i)
        pool.start([dealing] { dealing->takeRanges(); });
    dealing->takeRanges();
    dealing->waitForAll();
}

} // namespace pos
