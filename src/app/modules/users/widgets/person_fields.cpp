/*
 * Adds the shared person inputs to a dialog, row by row, and binds them to the texts of a
 * PersonForm. An input starts with the form's text and writes typing straight back, so a save
 * reads the form and not the widgets.
 */
#include "app/modules/users/widgets/person_fields.h"

#include "app/core/constants/colors.h"
#include "app/core/widgets/form_dialog.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/interface_fonts.h"
#include "app/modules/users/person_form.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

// The icon is drawn to a 20 by 20 pixmap once, in the grey of the palette.
QLabel* icon(const char* name) {
    auto* shown = new QLabel;
    shown->setPixmap(pos::materialIcon(QString::fromLatin1(name), pos::greyColor).pixmap(20, 20));
    return shown;
}

// An input that keeps `text` as typed.
pos::formTextField* input(const QString& caption, QString& text,
                          pos::FormTextFieldOptions options = {}) {
    // Label, initial value and action are overwritten here, so callers pass just the extras, such
    // as keyboard type or prefix.
    options.label = caption;
    options.initialValue = text;
    // The callback holds a reference to the form's own string, so the form must live as long as
    // the input.
    options.action = [&text](const QString& typed) { text = typed; };
    return new pos::formTextField(options);
}

} // namespace

void addPersonFields(pos::FormDialog& dialog, PersonForm& form) {
    auto* names = new QWidget;
    auto* row = new QHBoxLayout(names);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(input(QStringLiteral("الاسم الأول"), form.fName));
    row->addWidget(input(QStringLiteral("اسم العائلة"), form.lName));
    dialog.addRow(names);
    dialog.addRow(
        input(QStringLiteral("رقم الهاتف"), form.phone,
              {.type = pos::KeyboardType::phone, .isPhone = true, .prefix = icon("phone")}));
    dialog.addRow(input(QStringLiteral("البريد الالكتروني"), form.email,
                        {.type = pos::KeyboardType::email, .prefix = icon("email")}));
    if (form.isNew())
        dialog.addRow(input(QStringLiteral("كلمة المرور"), form.password,
                            {.obsecure = true, .prefix = icon("lock")}));
}
