#include "platform/core/observable.h"
#include "support/core/test_registry.h"

#include <QSignalSpy>
#include <QTest>
#include <vector>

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

    void editAlwaysNotifies() {
        pos::Observable<std::vector<int>> list;
        QSignalSpy spy(&list, &pos::ObservableBase::changed);
        list.edit([](auto& v) { v.push_back(7); });
        QCOMPARE(spy.count(), 1);
        QCOMPARE(list().size(), size_t(1));
    }
};

POS_TEST(ObservableTest)
#include "observable_test.moc"
