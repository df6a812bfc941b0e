#pragma once

#include <QString>

namespace pos::test {

// CTest hands the tests both folders through the environment, so that no compile command names a
// folder and another checkout or build folder reuses the compiler cache.

// A file under the source root, from its path there ("tests/models/fixtures/config.json").
QString sourcePath(const QString& relative);
// The demo back-end executable.
QString demoBackendProgram();
// The client's own program, as the build makes it.
QString clientProgram();

} // namespace pos::test
