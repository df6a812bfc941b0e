#pragma once

#include "app/models/menue/category_model.h"
#include "platform/core/input_handles.h"
#include "platform/core/observable.h"

#include <QObject>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

// What the category form holds and sends: a new category, or the changes of one. Used by the
// categories screen and by the product form, which creates a category without leaving it.
class CreateCategoryState : public QObject {
    Q_OBJECT
public:
    // `nextCode` is the code a category without one starts with; `onSaved` runs once the
    // back-end has stored the category.
    CreateCategoryState(std::optional<CategoryModel> category, std::function<void()> onSaved,
                        std::optional<QString> nextCode, QObject* parent = nullptr);

    // The main categories offered as parent, then the edited category's values. Until they are
    // in, the form shows its indicator; a failed load keeps it there.
    QCoro::Task<> getData();
    // Sends the form once it passes and one of the two kinds is ticked. Stored: onSaved, then
    // saved(). Refused: the back-end's answer in an error alert, the form keeps what was entered.
    QCoro::Task<> storeData();
    // Lets the user pick the picture; a cancel drops the one picked before.
    QCoro::Task<> pickImage();

    void setName(const QString& name) { name_ = name; }
    void setCode(const QString& code) { code_ = code; }
    // None ("--") means no parent.
    void chooseParent(std::optional<CategoryModel> choice) { parent.set(std::move(choice)); }
    void setIsPos(bool value) { isPos.set(value); }
    void setIsInventory(bool value) { isInventory.set(value); }

    const std::optional<CategoryModel>& category() const { return category_; }
    const std::optional<QString>& name() const { return name_; }
    const std::optional<QString>& code() const { return code_; }

    std::vector<CategoryModel> mainCategories;
    pos::Observable<bool> isLoading{true};
    pos::Observable<std::optional<CategoryModel>> parent{std::nullopt};
    pos::Observable<bool> isInventory{true};
    pos::Observable<bool> isPos{true};
    // The picture picked in this form, as a file.
    pos::Observable<std::optional<QString>> image{std::nullopt};
    pos::Observable<bool> saving{false};
    pos::FormKey formKey;

Q_SIGNALS:
    // The category is stored: the form closes.
    void saved();

private:
    std::optional<CategoryModel> category_;
    std::function<void()> onSaved_;
    std::optional<QString> name_;
    std::optional<QString> code_;
};
