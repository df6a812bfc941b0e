#include "support/core/test_paths.h"

#include <QtGlobal>

namespace pos::test {

namespace {

QString fromEnvironment(const char* name) {
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        qFatal("%s is not set: run the tests through ctest (scripts/test)", name);
    return value;
}

} // namespace

QString sourcePath(const QString& relative) {
    return fromEnvironment("POS_SOURCE_DIR") + QLatin1Char('/') + relative;
}

QString demoBackendProgram() {
    return fromEnvironment("POS_DEMO_BACKEND");
}

QString clientProgram() {
    return fromEnvironment("POS_CLIENT");
}

} // namespace pos::test
