#pragma once

#include "platform/core/json/value_fwd.h"

#include <QString>
#include <nlohmann/json_fwd.hpp>

// One master-data entry: a unit, store, supplier, client type, dining table or waiter.
struct MasterCodeModel {
    qint64 id = 0;
    QString code;
    QString name;
    qint64 active = 0;
    // For a unit: the unit it is derived from, 0 for a base unit.
    qint64 parentId = 0;
    // For a unit: how many of the parent unit it holds, as a decimal text ("1" for a base unit).
    QString value;

    static MasterCodeModel fromJson(const reading::Value& json);

    friend bool operator==(const MasterCodeModel&, const MasterCodeModel&) = default;
};
