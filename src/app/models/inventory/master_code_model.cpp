#include "app/models/inventory/master_code_model.h"

#include "app/models/reading/fields.h"

MasterCodeModel MasterCodeModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    MasterCodeModel m;
    m.id = f.requiredInteger("id");
    m.code = f.textOr("code", {});
    m.name = f.requiredText("name");
    m.active = f.requiredInteger("active");
    m.parentId = f.requiredInteger("parent_id");
    m.value = f.requiredText("value");
    return m;
}
