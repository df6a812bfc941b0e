/*
 * Checks pos::readLocalTimeZoneOnce() through the TZ environment variable: an unset TZ comes to
 * name the system's zone file without shifting local times, and a TZ already set is kept. Qt Test
 * runs init() before and cleanup() after each case, around the changes made to this process-wide
 * variable.
 */
#include "platform/core/local_time_zone.h"
#include "support/core/test_registry.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTest>

// Each case leaves TZ as it found it.
class LocalTimeZoneTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // qgetenv() gives an empty array for an unset TZ and an empty one alike, so whether it was
        // set is kept apart.
        hadZone_ = qEnvironmentVariableIsSet("TZ");
        zone_ = qgetenv("TZ");
    }
    void cleanup() {
        if (hadZone_)
            qputenv("TZ", zone_);
        else
            qunsetenv("TZ");
    }

    void namesTheSystemZoneWhenUnset() {
        if (!QFileInfo::exists(QStringLiteral("/etc/localtime")))
            QSKIP("this machine has no system zone file");
        qunsetenv("TZ");
        const QDateTime before(QDate(2026, 7, 1), QTime(12, 0), Qt::LocalTime);
        const qint64 offset = before.offsetFromUtc();
        pos::readLocalTimeZoneOnce();
        QCOMPARE(qgetenv("TZ"), QByteArray(":/etc/localtime"));
        // The same zone as before: a local time keeps its offset.
        QCOMPARE(QDateTime(QDate(2026, 7, 1), QTime(12, 0), Qt::LocalTime).offsetFromUtc(), offset);
    }

    void keepsAZoneAlreadyNamed() {
        qputenv("TZ", "Africa/Cairo");
        pos::readLocalTimeZoneOnce();
        QCOMPARE(qgetenv("TZ"), QByteArray("Africa/Cairo"));
    }

private:
    bool hadZone_ = false;
    QByteArray zone_;
};

POS_TEST(LocalTimeZoneTest)
#include "local_time_zone_test.moc"
