#include "app/models/menue/category_model.h"

#include "app/models/reading/fields.h"

CategoryModel CategoryModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    CategoryModel m;
    m.id = f.integer("id");
    m.code = f.text("code");
    m.name = f.text("name");
    m.image = f.text("image");
    m.parentId = f.integer("parent_id");
    // Checked for their kind only; the screens never use them.
    (void)f.integer("vendor_id");
    (void)f.integer("position");
    (void)f.integer("status");
    (void)f.text("created_at");
    (void)f.text("updated_at");
    (void)f.integer("priority");
    (void)f.text("slug");
    m.isInventory = f.integer("is_inventory");
    m.isPos = f.integer("is_pos");
    (void)f.integer("products_count");
    (void)f.integer("childes_count");
    return m;
}
