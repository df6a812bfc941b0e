#include "support/core/test_registry.h"

#include <QCoreApplication>
#include <QGuiApplication>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("pos-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("pos-tests"));
    return pos::test::runRegisteredTests(argc, argv);
}
