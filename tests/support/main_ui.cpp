#include "support/core/test_registry.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("pos-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("pos-tests"));
    return pos::test::runRegisteredTests(argc, argv);
}
