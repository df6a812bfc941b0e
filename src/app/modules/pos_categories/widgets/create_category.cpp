/*
 * Shows the category form as a body that is discarded and built anew from CreateCategoryState
 * whenever the loading flag, either kind or the picture changes. The fields write their texts into
 * the state and take their initial values from it, which is how input outlives a rebuild. The
 * constructor wires the redraws first and then launches getData(). Saving goes through
 * storeData(), and the state's saved signal closes the dialog or sheet around the form.
 */
#include "app/modules/pos_categories/widgets/create_category.h"

#include "app/core/constants/colors.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/form_buttons.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/picture_box.h"
#include "app/core/widgets/progress_indicator.h"
#include "app/core/widgets/white_background.h"
#include "app/modules/pos_categories/create_category_state.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/overlay.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

namespace {

using ParentChoice = std::optional<CategoryModel>;

// The value is set before the connection is made, so that building the form does not report a
// change and set off another rebuild from within the build.
QCheckBox* tickBox(const QString& caption, bool value, std::function<void(bool)> onChanged) {
    auto* box = new QCheckBox(caption);
    box->setChecked(value);
    QObject::connect(box, &QCheckBox::toggled, box, std::move(onChanged));
    return box;
}

} // namespace

// The state is a child of this widget and is destroyed with it. The layout is installed on the
// widget here but stays empty until rebuild() fills it.
CreateCategory::CreateCategory(std::optional<CategoryModel> category, std::function<void()> onSaved,
                               std::optional<int> height, std::optional<int> width,
                               std::optional<QString> nextCode, QWidget* parent)
    : QWidget(parent)
    , state_(new CreateCategoryState(std::move(category), std::move(onSaved), std::move(nextCode),
                                     this))
    , column_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("createCategory"));
    pos::whiteBackground(this);
    if (height)
        setFixedHeight(*height);
    if (width)
        setFixedWidth(*width);
    setMinimumWidth(560);
    auto& s = *state_;
    connect(&s, &CreateCategoryState::saved, this, [this] { pos::Overlay::closeContaining(this); });
    // Name, code and parent are left out on purpose of this list: a redraw replaces the fields,
    // which would take the focus from the one being typed in.
    pos::follow({&s.isLoading, &s.isPos, &s.isInventory, &s.image}, this, [this] { rebuild(); });
    // Launched after the redraws are wired, so that changes of isLoading during the load reach
    // rebuild().
    pos::launch(s.getData(), "the category form's categories");
}

// Swaps the whole body in place. Only the first call adds to the layout; later ones exchange the
// widget in the same slot, so the column holds one body at a time.
void CreateCategory::rebuild() {
    QWidget* fresh = state_->isLoading() ? new pos::ProgressIndicator : buildBody();
    if (body_) {
        // The old layout item is returned to the caller and has to be deleted here; the old widget
        // is released separately.
        delete column_->replaceWidget(body_, fresh);
        // It may be the tick box whose toggle redraws the form.
        body_->deleteLater();
    } else {
        column_->addWidget(fresh, 0, Qt::AlignCenter);
    }
    // Set on each pass because spinner and form share the slot: the spinner is centred at its own
    // size, while an empty alignment lets the form fill the space.
    column_->setAlignment(fresh, state_->isLoading() ? Qt::AlignCenter : Qt::Alignment());
    body_ = fresh;
}

// Returns the form without a parent; rebuild() hands it to the column. The picture appears only
// for a point-of-sale category and the code only for an inventory one, so ticking a kind below
// changes which fields exist.
QWidget* CreateCategory::buildBody() {
    auto& s = *state_;
    auto* form = new pos::Form;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    if (s.isPos())
        column->addWidget(_buildImagePickerWidget());

    auto* fields = new QHBoxLayout;
    fields->setSpacing(10);
    if (s.isInventory()) {
        pos::FormTextFieldOptions code;
        code.label = QStringLiteral("الكود");
        code.initialValue = s.code().value_or(QString());
        code.action = [&s](const QString& text) { s.setCode(text); };
        auto* codeField = new pos::formTextField(code);
        codeField->setObjectName(QStringLiteral("codeField"));
        fields->addWidget(codeField, 1, Qt::AlignTop);
    }
    pos::FormTextFieldOptions name;
    name.label = QStringLiteral("الاسم");
    name.initialValue = s.name().value_or(QString());
    name.action = [&s](const QString& text) { s.setName(text); };
    auto* nameField = new pos::formTextField(name);
    nameField->setObjectName(QStringLiteral("nameField"));
    fields->addWidget(nameField, 1, Qt::AlignTop);

    // The "--" entry carries an empty choice, which makes the category one without a parent.
    std::vector<pos::DropDownItem<ParentChoice>> parents{{ParentChoice{}, QStringLiteral("--")}};
    for (const CategoryModel& main : s.mainCategories)
        parents.push_back({main, main.name.value_or(QString())});
    auto* parent = new pos::DropDownButtonWidget<ParentChoice>(
        {.value = s.parent() ? std::optional<ParentChoice>(s.parent()) : std::nullopt,
         .items = std::move(parents),
         .onChanged = [&s](const ParentChoice& choice) { s.chooseParent(choice); },
         .caption = QStringLiteral("الفئة")});
    parent->setObjectName(QStringLiteral("parentChoice"));
    fields->addWidget(parent, 1, Qt::AlignTop);
    column->addLayout(fields);
    // Attached anew for each form, since a rebuild throws the previous one away. The guarded
    // pointer keeps the check from touching a deleted form; with no form left there is nothing to
    // validate and it answers true.
    s.formKey.attach([form = QPointer<pos::Form>(form)] { return !form || form->validate(); });

    auto* actions = pos::formButtons({.onSave = [&s] { pos::launch(s.storeData(), "a category"); },
                                      .onCancel = [this] { pos::confirmDiscard(this); },
                                      .saving = &s.saving,
                                      .saveName = QStringLiteral("saveCategory"),
                                      .cancelName = QStringLiteral("cancelCategory")});
    auto* kinds = new QVBoxLayout;
    auto* note = new QLabel(QStringLiteral("يجب تحديد نوع المنتج ( اختار واحدة علي الاقل )"));
    note->setStyleSheet(QStringLiteral("color: #F44336;"));
    // A narrow dialog takes it over two lines.
    note->setWordWrap(true);
    kinds->addWidget(note);
    // Both boxes start from the state, so the one just toggled comes back ticked as the user left
    // it after the redraw it causes.
    auto* inventory =
        tickBox(QStringLiteral("مخزن"), s.isInventory(), [&s](bool on) { s.setIsInventory(on); });
    inventory->setObjectName(QStringLiteral("inventoryBox"));
    kinds->addWidget(inventory);
    auto* pointOfSale =
        tickBox(QStringLiteral("نقطة شراء"), s.isPos(), [&s](bool on) { s.setIsPos(on); });
    pointOfSale->setObjectName(QStringLiteral("posBox"));
    kinds->addWidget(pointOfSale);
    // The form's buttons come as a layout, which is why the kinds can be nested into it before it
    // joins the column.
    actions->addLayout(kinds);
    column->addLayout(actions);
    return form;
}

QWidget* CreateCategory::_buildImagePickerWidget() {
    auto& s = *state_;
    // Only a category being edited can have a stored picture; a new one has no address.
    const std::optional<QString> address =
        s.category() ? s.category()->image : std::optional<QString>();
    // The picture box gets the picked image as well as the stored address. Because image is among
    // the followed values, picking another one redraws the form with a new box.
    return new pos::PictureBox(s.image(), address,
                               [&s] { pos::launch(s.pickImage(), "a category's picture"); });
}
