#pragma once

class PersonForm;

namespace pos {
class FormDialog;
}

// The inputs the employee and delivery-man dialogs share, under each other: the first and last
// names side by side, the phone (exactly 11 characters), the e-mail and, for a new person only,
// the password. Each writes its text into the form at every change.
void addPersonFields(pos::FormDialog& dialog, PersonForm& form);
