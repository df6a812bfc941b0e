#pragma once

#include <QString>

// The kinds of unit the unit form offers.
enum class UnitTypes { base, more, less };

// The caption the unit form shows for each kind.
QString unitTypeCaption(UnitTypes type);
