#include "app/modules/home/widgets/merge_tables.h"

#include "app/modules/home/home_controller.h"

mergeTables::mergeTables(HomeController& homeController, QWidget* parent)
    : TableChoices(
          homeController,
          {QStringLiteral("طاولة 1"), homeController.occupiedTables, homeController.fromTable},
          {QStringLiteral("طاولة 2"), homeController.occupiedTables, homeController.toTable},
          &HomeController::mergeTable, "table merge", parent) {}

void showMergeTables(HomeController& home) {
    showTitledDialog(QStringLiteral("دمج طاولتان"), new mergeTables(home));
}
