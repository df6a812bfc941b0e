#include "app/modules/home/widgets/transfer_table.h"

#include "app/modules/home/home_controller.h"

transferTable::transferTable(HomeController& homeController, QWidget* parent)
    : TableChoices(
          homeController,
          {QStringLiteral("من طاولة"), homeController.occupiedTables, homeController.fromTable},
          {QStringLiteral("الي طاولة"), homeController.freeTables, homeController.toTable},
          &HomeController::transferTable, "table transfer", parent) {}

void showTransferTable(HomeController& home) {
    showTitledDialog(QStringLiteral("نقل الطاولات"), new transferTable(home));
}
