#pragma once

#include "app/models/menue/category_model.h"

#include <QWidget>
#include <functional>
#include <optional>

class CreateCategoryState;
class QVBoxLayout;

// The category form, in a dialog or a bottom sheet: a new category, or the changes of one. It
// closes itself once the category is stored, or when a cancel is confirmed.
class CreateCategory : public QWidget {
    Q_OBJECT
public:
    // A height or width that is not given leaves the box its natural size in that direction.
    CreateCategory(std::optional<CategoryModel> category, std::function<void()> onSaved,
                   std::optional<int> height = {}, std::optional<int> width = {},
                   std::optional<QString> nextCode = {}, QWidget* parent = nullptr);

    CreateCategoryState& state() const { return *state_; }

private:
    void rebuild();
    QWidget* buildBody();
    QWidget* _buildImagePickerWidget();

    CreateCategoryState* state_;
    QVBoxLayout* column_;
    QWidget* body_ = nullptr;
};
