/*
 * Describes the columns of the master-data table and answers the roles its action cells ask for.
 * Whether a row's delete icon is usable comes from the set of held ids, not from the entry itself.
 */
#include "app/modules/units/unit_rows.h"

namespace {

using UnitRow = const MasterCodeModel&;

pos::TableColumns<MasterCodeModel> unitColumns(bool withValue, const pos::HeldRows* deleting) {
    pos::TableColumns<MasterCodeModel> columns{
        {QStringLiteral("الكود"), [](UnitRow r) { return r.code; }},
        {QStringLiteral("الاسم"), [](UnitRow r) { return r.name; }}};
    if (withValue)
        columns.push_back({QStringLiteral("القيمة"), [](UnitRow r) { return r.value; }});
    // Has to stay the last column, because actionsColumn() counts on it.
    columns.push_back({.roles = [deleting](UnitRow r, int role) {
        if (role == Qt::CheckStateRole)
            return QVariant(r.active == 1);
        if (role == UnitRows::isBaseRole)
            return QVariant(r.parentId == 0);
        if (role == pos::HeldRows::idleRole)
            return QVariant(!deleting->holds(r.id));
        return QVariant();
    }});
    return columns;
}

} // namespace

// Only the address of deleting is passed on here, as the member is constructed after the base.
UnitRows::UnitRows(bool withValue, QObject* parent)
    : ListModel(unitColumns(withValue, &deleting), parent) {
    deleting.redraws(this);
}
