/*
 * Checks when pos::Observable tells its listeners of a new value. set() stays silent if the new
 * value equals the old one and the two can be compared, while edit() and values without == notify
 * each time. The cases count the changed signal with a QSignalSpy, or the calls that pos::follow()
 * makes to a callback.
 */
#include "platform/core/observable.h"
#include "support/core/test_registry.h"

#include <QSignalSpy>
#include <QTest>
#include <optional>
#include <vector>

namespace {

// A record without ==, like most of the models.
struct Record {
    int id = 0;
};

} // namespace

class ObservableTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void notifiesOnlyOnRealChange() {
        pos::Observable<int> value(1);
        QSignalSpy spy(&value, &pos::ObservableBase::changed);
        value.set(1);
        QCOMPARE(spy.count(), 0);
        value.set(2);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(value.get(), 2);
    }

    // A follower hears the value at once and after each real change, until its receiver goes.
    void followCallsNowAndOnChange() {
        pos::Observable<int> value(1);
        pos::Observable<QString> name(QStringLiteral("a"));
        QList<int> seen;
        int both = 0;
        {
            // Lives only in this block: its destruction at the closing brace ends both follows, so
            // the sets after it must leave seen and both as they were.
            QObject receiver;
            pos::follow(value, &receiver, [&seen](int now) { seen << now; });
            // One callback for two observables runs once on following, not once for each. It then
            // runs for value's 2 and name's "b" but not for the repeated 1, which makes three
            // calls.
            pos::follow({&value, &name}, &receiver, [&both] { ++both; });
            QCOMPARE(seen, QList<int>{1});
            QCOMPARE(both, 1);
            value.set(1);
            value.set(2);
            name.set(QStringLiteral("b"));
            QCOMPARE(seen, (QList<int>{1, 2}));
            QCOMPARE(both, 3);
        }
        value.set(3);
        name.set(QStringLiteral("c"));
        QCOMPARE(seen, (QList<int>{1, 2}));
        QCOMPARE(both, 3);
    }

    void editAlwaysNotifies() {
        pos::Observable<std::vector<int>> list;
        QSignalSpy spy(&list, &pos::ObservableBase::changed);
        list.edit([](auto& v) { v.push_back(7); });
        QCOMPARE(spy.count(), 1);
        QCOMPARE(list().size(), size_t(1));
    }

    // Lists and optionals of records that cannot be compared are replaced and always notify.
    void incomparableValuesAlwaysNotify() {
        pos::Observable<std::vector<Record>> list;
        pos::Observable<std::optional<Record>> one{std::nullopt};
        QSignalSpy listSpy(&list, &pos::ObservableBase::changed);
        QSignalSpy oneSpy(&one, &pos::ObservableBase::changed);
        // The list is empty already, yet this counts as a change, since nothing can tell the two
        // lists apart.
        list.set({});
        list.set({Record{1}});
        one.set(std::nullopt);
        QCOMPARE(listSpy.count(), 2);
        QCOMPARE(oneSpy.count(), 1);
        QCOMPARE(list().front().id, 1);

        pos::Observable<std::vector<int>> numbers{{1}};
        QSignalSpy numbersSpy(&numbers, &pos::ObservableBase::changed);
        // The counterpart: int has ==, so a list equal to the one held stays silent.
        numbers.set({1});
        QCOMPARE(numbersSpy.count(), 0);
    }
};

POS_TEST(ObservableTest)
#include "observable_test.moc"
