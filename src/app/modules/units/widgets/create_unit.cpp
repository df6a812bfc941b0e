/*
 * Builds the unit form around a CreateUnitState: code, name, value and type inputs above a table
 * of the state's children. Heading and type drop-down are replaced as whole widgets when the
 * state's parent changes, and a change of unit type replaces the drop-down too. A row's button
 * calls makeParent() on the state, and the form follows through those signals. Here only the
 * cancel button closes the form, so it can stay open from one save to the next.
 */
#include "app/modules/units/widgets/create_unit.h"

#include "app/core/widgets/divider.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/form_buttons.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/list_screen.h"
#include "app/core/widgets/white_background.h"
#include "app/modules/units/create_unit_state.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/overlay.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// Puts `fresh` where `old` stands and lets `old` go once control returns to the loop (it may be
// the drop-down whose pick asked for the change).
QWidget* replaced(QWidget* old, QWidget* fresh) {
    // The old widget must already sit in its parent's layout, since that layout is where the swap
    // happens. The layout item handed back belongs to the caller and is deleted here.
    delete old->parentWidget()->layout()->replaceWidget(old, fresh);
    old->deleteLater();
    return fresh;
}

} // namespace

CreateUnit::CreateUnit(std::optional<MasterCodeModel> parent, std::function<void()> onSaved,
                       std::optional<int> height, QWidget* parent_)
    : QWidget(parent_)
    , state_(new CreateUnitState(std::move(parent), std::move(onSaved), this))
    , heading_(new QWidget)
    , typeChoice_(new QWidget) {
    setObjectName(QStringLiteral("createUnit"));
    pos::whiteBackground(this);
    if (height)
        setFixedSize(*height, *height);
    auto& s = *state_;

    auto* form = new pos::Form;
    auto* fields = new QHBoxLayout(form);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(10);
    pos::FormTextFieldOptions code;
    code.label = QStringLiteral("الكود");
    code.action = [&s](const QString& text) { s.setCode(text); };
    auto* codeField = new pos::formTextField(code);
    codeField->setObjectName(QStringLiteral("codeField"));
    fields->addWidget(codeField, 1, Qt::AlignTop);
    pos::FormTextFieldOptions name;
    name.label = QStringLiteral("الاسم");
    name.action = [&s](const QString& text) { s.setName(text); };
    auto* nameField = new pos::formTextField(name);
    nameField->setObjectName(QStringLiteral("nameField"));
    fields->addWidget(nameField, 2, Qt::AlignTop);
    pos::FormTextFieldOptions value;
    value.label = QStringLiteral("القيمة");
    // Unlike code and name, which report typing through callbacks, this input shares a controller
    // with the state, so the text lives in an object both sides can reach.
    value.controller = &s.valueController;
    value.type = pos::KeyboardType::number;
    value.number = pos::NumberKind::decimal;
    // Kept as a member because rebuildTypeChoice() switches its input on and off. It has to exist
    // before the first call of that method.
    valueField_ = new pos::formTextField(value);
    valueField_->setObjectName(QStringLiteral("valueField"));
    fields->addWidget(valueField_, 1, Qt::AlignTop);
    // The empty widget made in the initializer list goes into the row here and marks the spot that
    // rebuildTypeChoice() fills.
    fields->addWidget(typeChoice_, 2, Qt::AlignTop);
    // Once the form is destroyed the pointer reads null and validation passes, so the state can
    // still use its key.
    s.formKey.attach([form = QPointer<pos::Form>(form)] { return !form || form->validate(); });

    auto* buttons = pos::formButtons({.onSave = [&s] { pos::launch(s.save(), "a unit"); },
                                      .onCancel = [this] { pos::Overlay::closeContaining(this); },
                                      .saving = &s.saving,
                                      .saveName = QStringLiteral("saveUnit"),
                                      .cancelName = QStringLiteral("cancelUnit")});

    using W = pos::ColumnWidth;
    // Only a base unit can have units added under it.
    pos::CellPart makeParent =
        pos::CellPart::textButton(QStringLiteral("الرئيسية"), [&s](int row) { s.makeParent(row); });
    makeParent.shownRole = UnitRows::isBaseRole;
    auto* table =
        pos::listTable(&s.children, {W::small, W::large, W::small, W::medium}, {makeParent});
    table->setObjectName(QStringLiteral("childrenTable"));

    auto* column = new QVBoxLayout(this);
    column->addWidget(heading_);
    column->addWidget(form);
    column->addWidget(pos::divider());
    column->addLayout(buttons);
    // The stretch of 1 gives the table the spare height, while the widgets above it have no
    // stretch of their own.
    column->addWidget(table, 1);

    // Both rebuilds need their placeholders in a layout, so they come after the column is filled.
    // They also give the form its first heading and drop-down, before any signal arrives.
    rebuildHeading();
    rebuildTypeChoice();
    // The types on offer are read from the state again here, so the drop-down is rebuilt along
    // with the heading.
    connect(&s.parent, &pos::ObservableBase::changed, this, [this] {
        rebuildHeading();
        rebuildTypeChoice();
    });
    connect(&s.unitType, &pos::ObservableBase::changed, this, &CreateUnit::rebuildTypeChoice);
    pos::launch(s.loadChildren(), "the unit form's units");
}

// Without a parent the fresh widget stays empty, which clears the name left by an earlier one.
void CreateUnit::rebuildHeading() {
    auto* fresh = new QWidget;
    if (const auto& parent = state_->parent()) {
        auto* column = new QVBoxLayout(fresh);
        column->setContentsMargins(0, 0, 0, 0);
        auto* name = new QLabel(parent->name);
        name->setObjectName(QStringLiteral("parentName"));
        QFont font = name->font();
        font.setPixelSize(24);
        font.setBold(true);
        name->setFont(font);
        column->addWidget(name);
        column->addWidget(pos::divider());
    }
    heading_ = replaced(heading_, fresh);
}

void CreateUnit::rebuildTypeChoice() {
    auto& s = *state_;
    std::vector<pos::DropDownItem<UnitTypes>> items;
    for (const UnitTypes type : s.offeredTypes())
        items.push_back({type, unitTypeCaption(type)});
    auto* fresh = new pos::DropDownButtonWidget<UnitTypes>(
        {.value = s.unitType(),
         .items = std::move(items),
         .onChanged = [&s](UnitTypes type) { s.chooseType(type); },
         .caption = QStringLiteral("النوع")});
    fresh->setObjectName(QStringLiteral("typeChoice"));
    typeChoice_ = replaced(typeChoice_, fresh);
    // A base unit takes no typed value, so its input is disabled; picking another type brings back
    // the input through the unitType signal.
    valueField_->input()->setEnabled(s.unitType() != UnitTypes::base);
}
