#include "support/core/test_registry.h"

#include "platform/core/credential_store.h"
#include "support/core/memory_credential_store.h"

#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <map>
#include <string>

namespace pos::test {
namespace {

std::map<std::string, TestFactory>& registry() {
    static std::map<std::string, TestFactory> tests;
    return tests;
}

} // namespace

bool registerTest(const char* name, TestFactory factory) {
    registry().emplace(name, std::move(factory));
    return true;
}

int runRegisteredTests(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    // No test reaches the user's keychain by accident; the keychain's own test builds its store.
    replaceCredentialStore(std::make_unique<MemoryCredentialStore>());

    QString only;
    QStringList args{QString::fromLocal8Bit(argv[0])};
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--class") && i + 1 < argc) {
            only = QString::fromLocal8Bit(argv[++i]);
        } else {
            args << arg;
        }
    }

    int failures = 0;
    bool ran = false;
    for (auto& [name, factory] : registry()) {
        if (!only.isEmpty() && only != QString::fromStdString(name))
            continue;
        ran = true;
        auto test = factory();
        failures += QTest::qExec(test.get(), args);
    }
    if (!ran) {
        qCritical("no registered test class named %s", qPrintable(only));
        return 1;
    }
    return failures;
}

} // namespace pos::test
