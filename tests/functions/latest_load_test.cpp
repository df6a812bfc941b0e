#include "app/core/functions/latest_load.h"
#include "support/core/recording_dialogs.h"
#include "support/core/test_registry.h"

#include <QTest>
#include <memory>
#include <qcoro/qcorosignal.h>
#include <stdexcept>
#include <vector>

namespace {

// A request the test answers when it likes: with its rows, or with a failure.
class Pending : public QObject {
    Q_OBJECT
public:
    void answer(std::vector<int> rows) {
        rows_ = std::move(rows);
        Q_EMIT answered();
    }
    void fail() {
        failed_ = true;
        Q_EMIT answered();
    }

    QCoro::Task<std::vector<int>> request() {
        co_await qCoro(this, &Pending::answered);
        if (failed_)
            throw std::runtime_error("connection refused");
        co_return rows_;
    }

Q_SIGNALS:
    void answered();

private:
    std::vector<int> rows_;
    bool failed_ = false;
};

// A screen's state and its one list load.
struct Screen {
    explicit Screen(pos::FailedLoad onFailure)
        : load({.failureMessage = QStringLiteral("تعذر تحميل القائمة"),
                .isLoading = &isLoading,
                .onFailure = onFailure,
                .onFailed = [this] { ++failures; }}) {}

    QCoro::Task<bool> search(Pending& pending, pos::LoadCause cause = pos::LoadCause::request) {
        auto show = [this](std::vector<int> shown) { rows = std::move(shown); };
        return load.run(pending.request(), show, cause);
    }

    pos::Observable<bool> isLoading{false};
    std::vector<int> rows{1, 2};
    // How often the screen heard that its latest load failed.
    int failures = 0;
    pos::LatestLoad load;
};

} // namespace

class LatestLoadTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsTheReplyAndEndsLoading() {
        pos::test::RecordingDialogs dialogs;
        Screen screen(pos::FailedLoad::endsLoading);
        Pending pending;
        auto search = screen.search(pending);
        QVERIFY(screen.isLoading());
        pending.answer({7});
        QVERIFY(QCoro::waitFor(std::move(search)));
        QCOMPARE(screen.rows, std::vector<int>{7});
        QVERIFY(!screen.isLoading());
        QVERIFY(dialogs.alerts.isEmpty());
    }

    // One alert with the screen's message (none for a search typed key by key, whose failure
    // only the log keeps); the rows stay; the indicator stops or stays as the screen's rule says.
    void aFailureTellsOnceAndKeepsTheState_data() {
        QTest::addColumn<bool>("keepsLoading");
        QTest::addColumn<bool>("typed");
        QTest::newRow("indicator stops") << false << false;
        QTest::newRow("indicator stays") << true << false;
        QTest::newRow("typed search") << false << true;
    }
    void aFailureTellsOnceAndKeepsTheState() {
        QFETCH(bool, keepsLoading);
        QFETCH(bool, typed);
        pos::test::RecordingDialogs dialogs;
        Screen screen(keepsLoading ? pos::FailedLoad::keepsLoading : pos::FailedLoad::endsLoading);
        Pending pending;
        auto search =
            screen.search(pending, typed ? pos::LoadCause::typing : pos::LoadCause::request);
        if (typed)
            QTest::ignoreMessage(QtWarningMsg, "تعذر تحميل القائمة - connection refused");
        pending.fail();
        QVERIFY(!QCoro::waitFor(std::move(search)));
        QCOMPARE(screen.rows, (std::vector<int>{1, 2}));
        QCOMPARE(screen.isLoading(), keepsLoading);
        QCOMPARE(screen.failures, 1);
        QVERIFY(!screen.load.isRunning());
        if (typed) {
            QVERIFY(dialogs.alerts.isEmpty());
            return;
        }
        QCOMPARE(dialogs.alerts.size(), 1);
        QCOMPARE(dialogs.alerts[0].kind, pos::AlertKind::error);
        QCOMPARE(dialogs.alerts[0].title, QStringLiteral("فشلت العملية!"));
        QCOMPARE(dialogs.alerts[0].message, QStringLiteral("تعذر تحميل القائمة"));
        QCOMPARE(screen.failures, 1);
        QVERIFY(!screen.load.isRunning());
    }

    // Two searches: whichever order the replies come in, the newer one's rows are shown, and
    // the older reply neither ends the newer one's loading nor, failing, tells the user.
    void anOlderReplyIsDropped_data() {
        QTest::addColumn<bool>("olderFirst");
        QTest::addColumn<bool>("olderFails");
        QTest::newRow("older answers first") << true << false;
        QTest::newRow("older answers last") << false << false;
        QTest::newRow("older fails first") << true << true;
        QTest::newRow("older fails last") << false << true;
    }
    void anOlderReplyIsDropped() {
        QFETCH(bool, olderFirst);
        QFETCH(bool, olderFails);
        pos::test::RecordingDialogs dialogs;
        Screen screen(pos::FailedLoad::endsLoading);
        Pending older;
        Pending newer;
        auto first = screen.search(older);
        auto second = screen.search(newer);
        const auto answerOlder = [&] {
            if (olderFails)
                older.fail();
            else
                older.answer({1});
        };
        if (olderFirst) {
            answerOlder();
            QVERIFY(!QCoro::waitFor(std::move(first)));
            QVERIFY(screen.isLoading());
            QCOMPARE(screen.rows, (std::vector<int>{1, 2}));
        }
        newer.answer({2});
        QVERIFY(QCoro::waitFor(std::move(second)));
        if (!olderFirst) {
            answerOlder();
            QVERIFY(!QCoro::waitFor(std::move(first)));
        }
        QCOMPARE(screen.rows, std::vector<int>{2});
        QVERIFY(!screen.isLoading());
        QVERIFY(dialogs.alerts.isEmpty());
        QCOMPARE(screen.failures, 0);
    }

    // A load dropped on its way ends the loading; its late reply, or failure, is neither shown
    // nor told, and a load after it runs as usual.
    void aDroppedLoadIsNeitherShownNorTold_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("reply") << false;
        QTest::newRow("failure") << true;
    }
    void aDroppedLoadIsNeitherShownNorTold() {
        QFETCH(bool, fails);
        pos::test::RecordingDialogs dialogs;
        Screen screen(pos::FailedLoad::keepsLoading);
        Pending dropped;
        auto search = screen.search(dropped);
        screen.load.dropRunning();
        QVERIFY(!screen.isLoading());
        QVERIFY(!screen.load.isRunning());
        if (fails)
            dropped.fail();
        else
            dropped.answer({3});
        QVERIFY(!QCoro::waitFor(std::move(search)));
        QCOMPARE(screen.rows, (std::vector<int>{1, 2}));
        QVERIFY(!screen.isLoading());
        QVERIFY(dialogs.alerts.isEmpty());

        Pending next;
        auto again = screen.search(next);
        next.answer({4});
        QVERIFY(QCoro::waitFor(std::move(again)));
        QCOMPARE(screen.rows, std::vector<int>{4});
    }

    // The screen left while its request was out: the late reply, or failure, finds nobody.
    void aReplyAfterTheScreenLeftIsDropped_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("reply") << false;
        QTest::newRow("failure") << true;
    }
    void aReplyAfterTheScreenLeftIsDropped() {
        QFETCH(bool, fails);
        pos::test::RecordingDialogs dialogs;
        auto screen = std::make_unique<Screen>(pos::FailedLoad::endsLoading);
        Pending pending;
        auto search = screen->search(pending);
        screen.reset();
        if (fails)
            pending.fail();
        else
            pending.answer({3});
        QVERIFY(!QCoro::waitFor(std::move(search)));
        QVERIFY(dialogs.alerts.isEmpty());
    }

    // A reply whose showing closes the screen (its host leaves on it) gives false, so that the
    // coroutine goes no further with the controller.
    void aReplyThatClosesTheScreenStopsTheCaller() {
        auto screen = std::make_unique<Screen>(pos::FailedLoad::endsLoading);
        Pending pending;
        bool shown = false;
        auto show = [&](std::vector<int>) {
            shown = true;
            screen.reset();
        };
        auto load = screen->load.run(pending.request(), show);
        pending.answer({5});
        QVERIFY(!QCoro::waitFor(std::move(load)));
        QVERIFY(shown);
    }
};

POS_TEST(LatestLoadTest)
#include "latest_load_test.moc"
