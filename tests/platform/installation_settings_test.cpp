/*
 * Checks how an installation's settings are read and how the key-value store keeps its values. The
 * parsing tests hand text straight to the parser and look at the result or at the error; the
 * loading test goes through a real file, the command line and the environment, and changes the
 * settings of the whole process. The store tests cover values kept in a file and the scoped store
 * that other tests can use in place of the process's own.
 */
#include "platform/core/installation_settings.h"
#include "platform/core/key_value_store.h"
#include "support/core/scoped_stores.h"
#include "support/core/test_registry.h"

#include <QTemporaryDir>
#include <QTest>

using pos::InstallationSettings;

class InstallationSettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void missingKeysTakeTheirDefaults() {
        QString error;
        // A comment line and a [General] heading are both accepted. The maps address holds "=" and
        // "&" itself, so a line may be split only at its first "=".
        const auto settings = InstallationSettings::parse(
            "; an installation\n[General]\napiBaseUrl=https://pos.example.org/api/\n"
            "mapsSite=https://maps.example.org/?a=1&q=\nrequestTimeoutSeconds=12\n"
            "printCaptureDir=/var/tmp/prints\n",
            &error);
        QVERIFY2(settings, qPrintable(error));
        QCOMPARE(settings->apiBaseUrl, QUrl(QStringLiteral("https://pos.example.org/api/")));
        QCOMPARE(settings->mapsSite, QStringLiteral("https://maps.example.org/?a=1&q="));
        QCOMPARE(settings->requestTimeoutSeconds, 12);
        QCOMPARE(settings->printCaptureDir, QStringLiteral("/var/tmp/prints"));
        // The keys absent from the text are compared with defaults() instead of fixed texts, so
        // changing a default does not break this test.
        const auto defaults = InstallationSettings::defaults();
        QCOMPARE(settings->currencySuffix, defaults.currencySuffix);
        QCOMPARE(settings->realtimeHost, defaults.realtimeHost);
        QCOMPARE(settings->website, defaults.website);
        QCOMPARE(defaults.printCaptureDir, QString());
    }

    void loopbackMayUseHttp_data() {
        QTest::addColumn<QString>("url");
        QTest::newRow("ipv4") << "http://127.0.0.1:8080/api/";
        QTest::newRow("ipv6") << "http://[::1]:8080/api/";
        QTest::newRow("localhost") << "http://localhost/api/";
        // This address is not loopback and passes only because it uses https.
        QTest::newRow("https anywhere") << "https://10.1.2.3/api/";
    }
    void loopbackMayUseHttp() {
        QFETCH(QString, url);
        QString error;
        // The text has no section heading, so keys before any heading count as belonging to
        // [General].
        QVERIFY2(InstallationSettings::parse("apiBaseUrl=" + url.toUtf8(), &error),
                 qPrintable(error));
        // The picture address follows the same rule about http, but unlike apiBaseUrl it does not
        // have to end in a slash.
        const auto maps =
            InstallationSettings::parse("mapsImageBase=" + url.toUtf8() + "staticmap", &error);
        QVERIFY2(maps, qPrintable(error));
        QCOMPARE(maps->mapsImageBase, url + "staticmap");
    }

    // The second column is a text that the error must contain, so that whoever edits the file can
    // find the line to mend.
    void malformedValuesAreRefusedByKey_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("named");
        QTest::newRow("cleartext api")
            << QByteArray("apiBaseUrl=http://pos.example.org/api/") << "apiBaseUrl";
        QTest::newRow("api not absolute")
            << QByteArray("apiBaseUrl=pos.example.org/api/") << "apiBaseUrl";
        QTest::newRow("api without slash")
            << QByteArray("apiBaseUrl=https://pos.example.org/api") << "apiBaseUrl";
        QTest::newRow("ftp website") << QByteArray("website=ftp://example.org/") << "website";
        QTest::newRow("maps site") << QByteArray("mapsSite=maps") << "mapsSite";
        // The maps key rides in the picture's query.
        QTest::newRow("cleartext map pictures")
            << QByteArray("mapsImageBase=http://maps.example.org/staticmap") << "mapsImageBase";
        QTest::newRow("map pictures with a query")
            << QByteArray("mapsImageBase=https://maps.example.org/staticmap?key=x")
            << "mapsImageBase";
        // Only a host name fits here; a scheme and a path are refused.
        QTest::newRow("realtime host") << QByteArray("realtimeHost=wss://x/y") << "realtimeHost";
        QTest::newRow("timeout text")
            << QByteArray("requestTimeoutSeconds=soon") << "requestTimeoutSeconds";
        QTest::newRow("timeout zero")
            << QByteArray("requestTimeoutSeconds=0") << "requestTimeoutSeconds";
        QTest::newRow("relative capture folder")
            << QByteArray("printCaptureDir=prints") << "printCaptureDir";
        // Differs from the real key only in the case of its last letters. Refusing it keeps a
        // misspelt key from quietly leaving the default in force.
        QTest::newRow("unknown key") << QByteArray("apiBaseURL=https://x/api/") << "apiBaseURL";
        // The key itself is known, so the error names the section it should have been in.
        QTest::newRow("other section") << QByteArray("[Other]\nwebsite=https://x/") << "[General]";
        QTest::newRow("no equals") << QByteArray("website") << "key=value";
    }
    void malformedValuesAreRefusedByKey() {
        QFETCH(QByteArray, ini);
        QFETCH(QString, named);
        QString error;
        QVERIFY(!InstallationSettings::parse(ini, &error));
        QVERIFY2(error.contains(named), qPrintable(error));
    }

    void loadingReadsTheNamedFileAndNeverShowsSecrets() {
        // Loading replaces the settings that the whole process shares; this guard puts the earlier
        // ones back when the test ends.
        pos::test::ScopedInstallationSettings restore;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pos.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("inspectorPassword=hunter2\nrealtimeKey=k3y\nwebsite=https://w.example/\n");
        file.close();
        QProcessEnvironment env;
        // An empty answer means success; otherwise the function returns the reason for refusing.
        // The environment is still empty here, so the path can come only from the command line.
        QCOMPARE(pos::loadInstallationSettings({"pos", "--settings", path}, env), QString());
        QCOMPARE(pos::installationSettings().inspectorPassword, QStringLiteral("hunter2"));
        QCOMPARE(pos::installationSettings().website, QStringLiteral("https://w.example/"));

        // The environment names the file when the command line does not.
        QVERIFY(file.open(QIODevice::Append));
        // Makes the same file invalid. The refusal that follows therefore proves that the file
        // named by the environment was read.
        file.write("requestTimeoutSeconds=-1\n");
        file.close();
        env.insert(QStringLiteral("POS_SETTINGS"), path);
        const QString refusal = pos::loadInstallationSettings({"pos"}, env);
        QVERIFY(refusal.contains(QStringLiteral("requestTimeoutSeconds")));
        // The error names the faulty key but must not repeat other values from the file, since
        // such messages may be shown or logged.
        QVERIFY(!refusal.contains(QStringLiteral("hunter2")) && !refusal.contains("k3y"));

        // The environment still names a file that exists, yet the error is about the missing one:
        // the command line goes first, and the form with "=" works too.
        QVERIFY(pos::loadInstallationSettings({"pos", "--settings=" + path + ".missing"}, env)
                    .contains(QStringLiteral("pos.ini.missing")));
        QVERIFY(!pos::loadInstallationSettings({"pos", "--settings"}, env).isEmpty());
    }
};

class KeyValueStoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keepsValuesAcrossInstances() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kv.ini"));
        {
            // The block ends this store before the next one opens the same path, so the values
            // checked below can come only from the file.
            pos::KeyValueStore store(path);
            QCOMPARE(store.value(pos::KeyValueStore::lang), std::nullopt);
            store.setValue(pos::KeyValueStore::lang, QStringLiteral("ar"));
            store.setValue(pos::KeyValueStore::email, QStringLiteral("a@b.example"));
            store.remove(pos::KeyValueStore::email);
        }
        pos::KeyValueStore again(path);
        QCOMPARE(again.value(pos::KeyValueStore::lang), QStringLiteral("ar"));
        // A removed key reads as absent after reopening, just like one that was never set.
        QCOMPARE(again.value(pos::KeyValueStore::email), std::nullopt);
    }

    void scopedStoreIsolatesTheProcessStore() {
        {
            // The first scope is over before the second begins, so a value set in one test cannot
            // leak into the next through the process-wide store.
            pos::test::ScopedKeyValueStore scope;
            pos::keyValueStore().setValue(pos::KeyValueStore::lang, QStringLiteral("en"));
        }
        pos::test::ScopedKeyValueStore fresh;
        QCOMPARE(pos::keyValueStore().value(pos::KeyValueStore::lang), std::nullopt);
    }
};

POS_TEST(InstallationSettingsTest)
POS_TEST(KeyValueStoreTest)
#include "installation_settings_test.moc"
