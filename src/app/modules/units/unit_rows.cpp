#include "app/modules/units/unit_rows.h"

namespace {

using UnitRow = const MasterCodeModel&;

pos::TableColumns<MasterCodeModel> unitColumns(bool withValue, const std::set<qint64>* deleting) {
    pos::TableColumns<MasterCodeModel> columns{
        {QStringLiteral("الكود"), [](UnitRow r) { return r.code; }},
        {QStringLiteral("الاسم"), [](UnitRow r) { return r.name; }}};
    if (withValue)
        columns.push_back({QStringLiteral("القيمة"), [](UnitRow r) { return r.value; }});
    columns.push_back({.roles = [deleting](UnitRow r, int role) {
        if (role == Qt::CheckStateRole)
            return QVariant(r.active == 1);
        if (role == UnitRows::isBaseRole)
            return QVariant(r.parentId == 0);
        if (role == UnitRows::idleRole)
            return QVariant(!deleting->contains(r.id));
        return QVariant();
    }});
    return columns;
}

} // namespace

UnitRows::UnitRows(bool withValue, QObject* parent)
    : ListModel(unitColumns(withValue, &deleting_), parent) {}

void UnitRows::holdWhileDeleting(qint64 id, bool held) {
    if (held)
        deleting_.insert(id);
    else
        deleting_.erase(id);
    for (int row = 0; row < size(); ++row) {
        if (at(row).id == id)
            editAt(row, [](MasterCodeModel&) {});
    }
}
