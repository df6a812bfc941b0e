#pragma once

#include "app/core/widgets/card_grid.h"
#include "app/models/zone/zone_model.h"

#include <functional>

// A zone of the grid: its name and minimum shipping charge, and the menu with "تعديل" and
// "حذف". `reload` runs after the zone was saved or deleted.
class ZoneCard : public pos::InfoCard {
    Q_OBJECT
public:
    ZoneCard(const ZonesGetModel& zone, std::function<void()> reload, QWidget* parent = nullptr);
};

// The confirmation before a zone is deleted; it stays open until the back-end has removed it.
class ZoneDeleteConfirmation : public QWidget {
    Q_OBJECT
public:
    ZoneDeleteConfirmation(qint64 id, std::function<void()> onDeleted, QWidget* parent = nullptr);
};
