/*
 * Loads the dining tables into one observable that the hall view redraws from, and holds the
 * free-or-taken rule that the tiles colour by.
 */
#include "app/modules/hall_tables/hall_tables_controller.h"

#include "app/data/online/data_parser.h"
#include "platform/core/task_launcher.h"

HallTablesController::HallTablesController(QObject* parent)
    : QObject(parent) {}

void HallTablesController::onInit() {
    pos::launch(getTables(), "hall tables");
}

QCoro::Task<> HallTablesController::getTables() {
    // Replaces the whole list at once, so followers see no half-filled grid.
    auto show = [this](std::vector<MasterData> list) { tables.set(std::move(list)); };
    co_await tablesLoad_.run(DataParser().getMasterData(QStringLiteral("dining_table")), show);
}

bool isFreeTable(const MasterData& table) {
    return table.isAvailable.value_or(true);
}
