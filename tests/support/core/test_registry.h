#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

// Registers a QtTest class with the area's test executable. Each registered class is its own
// CTest entry (the build reads the POS_TEST lines), run as "test_<area> --class Name".
#define POS_TEST(Class)                                                                            \
    static const bool pos_test_registered_##Class =                                                \
        ::pos::test::registerTest(#Class, [] { return std::make_unique<Class>(); });

namespace pos::test {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

bool registerTest(const char* name, TestFactory factory);

// Runs the registered classes (all of them, or only the one named by "--class Name").
int runRegisteredTests(int argc, char** argv);

} // namespace pos::test
