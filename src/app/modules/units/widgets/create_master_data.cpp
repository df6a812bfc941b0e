/*
 * Builds the entry form and ties its inputs to a CreateMasterDataState, which holds the texts and
 * does the saving. Typing reaches the state through its setters, the save button launches save(),
 * and the state's saved signal closes the sheet. For units the row also gets a value input and a
 * parent drop-down, which is built anew when the state's entries change. The entries load is
 * launched last, once that connection stands.
 */
#include "app/modules/units/widgets/create_master_data.h"

#include "app/core/widgets/divider.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/form_buttons.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/white_background.h"
#include "app/modules/units/create_master_data_state.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/overlay.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// A missing text becomes an empty initial value, so a new entry and an edited one go through the
// same path.
pos::formTextField* entryField(const QString& label, const std::optional<QString>& text,
                               std::function<void(const QString&)> onChanged,
                               const QString& objectName) {
    pos::FormTextFieldOptions options;
    options.label = label;
    options.initialValue = text.value_or(QString());
    options.action = std::move(onChanged);
    auto* field = new pos::formTextField(options);
    field->setObjectName(objectName);
    return field;
}

} // namespace

CreateMasterData::CreateMasterData(MasterDataKeys masterDataKey,
                                   std::optional<MasterCodeModel> entry,
                                   std::function<void()> onSaved, QWidget* parent)
    : QWidget(parent)
    , state_(new CreateMasterDataState(masterDataKey, std::move(entry), std::move(onSaved), this)) {
    setObjectName(QStringLiteral("createMasterData"));
    pos::whiteBackground(this);
    auto& s = *state_;
    auto* form = new pos::Form;
    auto* fields = new QHBoxLayout(form);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(10);
    fields->addWidget(entryField(
                          QStringLiteral("الكود"), s.code(),
                          [&s](const QString& text) { s.setCode(text); },
                          QStringLiteral("codeField")),
                      1, Qt::AlignTop);
    fields->addWidget(entryField(
                          QStringLiteral("الاسم"), s.name(),
                          [&s](const QString& text) { s.setName(text); },
                          QStringLiteral("nameField")),
                      2, Qt::AlignTop);
    // Other kinds skip this block and leave parentChoice_ null. rebuildParentChoice() dereferences
    // it, so both the direct call and the connection have to stay inside.
    if (s.isUnits()) {
        pos::FormTextFieldOptions value;
        value.label = QStringLiteral("القيمة");
        value.initialValue = s.value().value_or(QString());
        value.type = pos::KeyboardType::number;
        value.number = pos::NumberKind::decimal;
        value.action = [&s](const QString& text) { s.setValue(text); };
        auto* valueField = new pos::formTextField(value);
        valueField->setObjectName(QStringLiteral("valueField"));
        fields->addWidget(valueField, 1, Qt::AlignTop);
        // An empty widget holds the place in the row. It must be in the layout before the first
        // rebuild, which finds the row through the widget's parent.
        parentChoice_ = new QWidget;
        fields->addWidget(parentChoice_, 2, Qt::AlignTop);
        rebuildParentChoice();
        connect(&s.entries, &pos::ObservableBase::changed, this,
                &CreateMasterData::rebuildParentChoice);
    }
    // The key belongs to the state and may be asked after the form is destroyed. The QPointer then
    // reads null and the check passes instead of touching a dead form.
    s.formKey.attach([form = QPointer<pos::Form>(form)] { return !form || form->validate(); });

    auto* buttons = pos::formButtons({.onSave = [&s] { pos::launch(s.save(), "an entry"); },
                                      .onCancel = [this] { pos::Overlay::closeContaining(this); },
                                      .saving = &s.saving,
                                      .saveName = QStringLiteral("saveEntry"),
                                      .cancelName = QStringLiteral("cancelEntry")});

    auto* column = new QVBoxLayout(this);
    column->addWidget(form);
    column->addWidget(pos::divider());
    column->addLayout(buttons);
    connect(&s, &CreateMasterDataState::saved, this,
            [this] { pos::Overlay::closeContaining(this); });
    pos::launch(s.loadEntries(), "the entries offered as parent");
}

void CreateMasterData::rebuildParentChoice() {
    auto& s = *state_;
    std::vector<pos::DropDownItem<qint64>> items;
    for (const MasterCodeModel& entry : s.entries())
        items.push_back({entry.id, entry.name});
    // The drop-down deals in ids. With no parent chosen its value is empty; a parent with id 7
    // preselects the item whose id is 7.
    auto* fresh = new pos::DropDownButtonWidget<qint64>(
        {.value = s.parent() ? std::optional<qint64>(s.parent()->id) : std::nullopt,
         .items = std::move(items),
         .onChanged =
             [&s](qint64 id) {
                 // Turns the picked id back into its entry, looking in the entries the state holds
                 // at that moment. An id that is no longer among them chooses nothing.
                 for (const MasterCodeModel& entry : s.entries()) {
                     if (entry.id == id)
                         s.chooseParent(entry);
                 }
             },
         .caption = QStringLiteral("الفئة الفرعية")});
    fresh->setObjectName(QStringLiteral("parentChoice"));
    // replaceWidget() returns the layout item of the widget it took out, and the caller owns that
    // item, hence the delete. The old widget itself is not deleted by this.
    delete parentChoice_->parentWidget()->layout()->replaceWidget(parentChoice_, fresh);
    parentChoice_->deleteLater();
    parentChoice_ = fresh;
}
