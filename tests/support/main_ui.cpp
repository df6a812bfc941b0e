#include "app/modules/home/components/home_board_dialogs.h"
#include "support/core/test_registry.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("pos-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("pos-tests"));
    // The bar opens the board's dialogs as the program does.
    pos::HomeBoardDialogs boardDialogs;
    pos::BoardDialogs::install(&boardDialogs);
    return pos::test::runRegisteredTests(argc, argv);
}
