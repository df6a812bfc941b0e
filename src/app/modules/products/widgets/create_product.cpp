#include "app/modules/products/widgets/create_product.h"

#include "app/core/widgets/main_menus.h"

#include <QVBoxLayout>

CreateProduct::CreateProduct(std::optional<MealModel> meal, std::function<void()> onSaved,
                             QWidget* parent)
    : QWidget(parent)
    , meal_(std::move(meal))
    , onSaved_(std::move(onSaved)) {
    setObjectName(QStringLiteral("createProduct"));
    const QString title = meal_ ? QStringLiteral("تعديل منتج") : QStringLiteral("اضافة منتج");
    const QString name = meal_ ? meal_->name.value_or(QString()) : QString();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pos::placeholderContent(title, name));
}
