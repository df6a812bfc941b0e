#pragma once

#include "app/enums/unit_types.h"
#include "app/models/inventory/master_code_model.h"
#include "app/modules/units/unit_rows.h"
#include "platform/core/input_handles.h"
#include "platform/core/observable.h"

#include <QObject>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

// The unit form: a family of units, a base unit (the smallest, value 1) and the larger and
// smaller units under it. Once a base unit is saved, or one is made the parent, the form goes on
// adding its larger and smaller units; the fields keep their texts from one save to the next.
class CreateUnitState : public QObject {
    Q_OBJECT
public:
    // `onSaved` runs after each unit the back-end stores.
    CreateUnitState(std::optional<MasterCodeModel> parent, std::function<void()> onSaved,
                    QObject* parent_ = nullptr);

    // The units under the parent (every unit without one), for the form's table.
    QCoro::Task<> loadChildren();
    // The kinds offered: the base kind only while there is no parent.
    std::vector<UnitTypes> offeredTypes() const;
    // The base kind always has the value 1.
    void chooseType(UnitTypes type);
    // The row's unit becomes the parent the next units are added under.
    void makeParent(int row);
    // Sends the unit once the fields pass and the value suits the kind.
    QCoro::Task<> save();

    void setName(const QString& name) { name_ = name; }
    void setCode(const QString& code) { code_ = code; }

    pos::Observable<std::optional<MasterCodeModel>> parent{std::nullopt};
    pos::Observable<UnitTypes> unitType{UnitTypes::base};
    pos::TextController valueController{QStringLiteral("1")};
    // The units under the parent, with their values.
    UnitRows children{true};
    pos::Observable<bool> saving{false};
    pos::FormKey formKey;

private:
    void becomeParent(MasterCodeModel unit);

    std::function<void()> onSaved_;
    std::optional<QString> name_;
    std::optional<QString> code_;
    // Bumped by each table load, so that only the latest fills the table.
    quint64 childrenLoad_ = 0;
    // The units stored since the latest table load began: its reply may have been read before
    // they were, and they stay in the table when it comes.
    std::vector<MasterCodeModel> storedDuringLoad_;
};
