#include "platform/core/in_ranges.h"
#include "support/core/test_registry.h"

#include <QTest>
#include <QThreadPool>
#include <atomic>
#include <memory>
#include <vector>

namespace {

// How many times each index of [0, count) was handed to the work, over ranges that must lie
// inside it.
std::vector<int> visits(std::size_t count) {
    const auto seen = std::make_unique<std::atomic<int>[]>(count);
    std::atomic<bool> outside = false;
    pos::inRanges(count, [&](std::size_t begin, std::size_t end) {
        if (begin >= end || end > count)
            outside = true;
        for (std::size_t i = begin; i < end && i < count; ++i)
            seen[i].fetch_add(1);
    });
    if (outside)
        return {};
    std::vector<int> counts(count);
    for (std::size_t i = 0; i < count; ++i)
        counts[i] = seen[i].load();
    return counts;
}

} // namespace

class InRangesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyIndexOnce_data() {
        QTest::addColumn<int>("count");
        for (const int count : {1, 127, 128, 129, 1000, 20001})
            QTest::addRow("%d", count) << count;
    }

    // Short runs and long ones, whole ranges and a last one cut short: each index is done once.
    void everyIndexOnce() {
        QFETCH(int, count);
        QCOMPARE(visits(std::size_t(count)), std::vector<int>(std::size_t(count), 1));
    }

    void nothingToDo() {
        bool called = false;
        pos::inRanges(0, [&](std::size_t begin, std::size_t end) { called = begin != end; });
        QVERIFY(!called);
    }

    // Every thread of the pool reading a long list of its own at once: each call still ends,
    // done by its own thread where no other is free.
    void endsWhenThePoolIsAllBusy() {
        QThreadPool& pool = *QThreadPool::globalInstance();
        std::atomic<int> whole = 0;
        for (int i = 0; i < pool.maxThreadCount(); ++i)
            pool.start([&whole] {
                if (visits(5000) == std::vector<int>(5000, 1))
                    whole.fetch_add(1);
            });
        QVERIFY(pool.waitForDone(60000));
        QCOMPARE(whole.load(), pool.maxThreadCount());
    }
};

POS_TEST(InRangesTest)
#include "in_ranges_test.moc"
