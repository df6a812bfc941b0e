/*
 * Runs the credential store against the session's keychain in two situations: one where it works
 * and one where writes fail. Each asynchronous call is driven to its end with QCoro::waitFor, so
 * the steps run strictly in order. Both test classes finish their checks by scanning the files
 * under POS_KEYCHAIN_HOME for the secret, which ties the results to what actually reached the
 * disk.
 */
#include "platform/core/keychain_credential_store.h"
#include "support/core/test_registry.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>
#include <qcoro/qcorotask.h>

namespace {

const QString kSecret = QStringLiteral("s3cret-Ünïcode-كلمة");

// True when some file under the scratch HOME holds the secret as plain text, in UTF-8 or UTF-16.
bool secretLeakedToDisk() {
    // Without the variable there would be nothing to scan and the leak check would pass emptily,
    // so the run aborts instead.
    const QString home = qEnvironmentVariable("POS_KEYCHAIN_HOME");
    if (home.isEmpty())
        qFatal("POS_KEYCHAIN_HOME is not set: run through run_in_session.sh");
    const QByteArray utf8 = kSecret.toUtf8();
    // size() counts 16-bit units, so the byte length is twice that; the terminator is left out.
    const QByteArray utf16(reinterpret_cast<const char*>(kSecret.utf16()), kSecret.size() * 2);
    // Hidden is needed for dot files and to descend into dot directories.
    QDirIterator it(home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray data = file.readAll();
            if (data.contains(utf8) || data.contains(utf16))
                return true;
        }
    }
    return false;
}

} // namespace

class KeychainStoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesReadsAndRemoves() {
        pos::KeychainCredentialStore store(QStringLiteral("pos-keychain-test"));
        const QString key = QString::fromLatin1(pos::kPasswordEntry);

        QCOMPARE(QCoro::waitFor(store.read(key)), std::nullopt);
        QVERIFY(QCoro::waitFor(store.write(key, QStringLiteral("first"))));
        // The second write to the same key must replace "first", as the next read shows.
        QVERIFY(QCoro::waitFor(store.write(key, kSecret)));
        QCOMPARE(QCoro::waitFor(store.read(key)), std::optional(kSecret));

        // Another service files its entries apart.
        pos::KeychainCredentialStore other(QStringLiteral("pos-keychain-test-other"));
        QCOMPARE(QCoro::waitFor(other.read(key)), std::nullopt);

        // The scan comes before the removal, while the secret is still stored; afterwards it would
        // prove little.
        QVERIFY(!secretLeakedToDisk());

        QVERIFY(QCoro::waitFor(store.remove(key)));
        QCOMPARE(QCoro::waitFor(store.read(key)), std::nullopt);
        // Removing an entry that is already gone also counts as success.
        QVERIFY(QCoro::waitFor(store.remove(key)));
    }

    // The operation may still be running when its store goes away.
    void outlivesItsStore() {
        auto store = std::make_unique<pos::KeychainCredentialStore>(QStringLiteral("pos-kt"));
        auto write = store->write(QStringLiteral("k"), QStringLiteral("v"));
        // The task is held apart from the store, so destroying the store here must not cancel the
        // write or leave it using freed state.
        store.reset();
        QVERIFY(QCoro::waitFor(std::move(write)));
        QCOMPARE(
            QCoro::waitFor(
                pos::KeychainCredentialStore(QStringLiteral("pos-kt")).read(QStringLiteral("k"))),
            std::optional(QStringLiteral("v")));
    }
};

class KeychainUnavailableTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void failsQuietlyAndKeepsNothing() {
        pos::KeychainCredentialStore store(QStringLiteral("pos-keychain-test"));
        const QString key = QString::fromLatin1(pos::kPasswordEntry);
        // A failed write is reported as false, and the read after it gives an empty optional, the
        // same answer as for a missing entry.
        QVERIFY(!QCoro::waitFor(store.write(key, kSecret)));
        QCOMPARE(QCoro::waitFor(store.read(key)), std::nullopt);
        QVERIFY(!secretLeakedToDisk());
    }
};

POS_TEST(KeychainStoreTest)
POS_TEST(KeychainUnavailableTest)
#include "keychain_store_test.moc"
