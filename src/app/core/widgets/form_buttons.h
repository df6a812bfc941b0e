#pragma once

#include "platform/core/observable.h"

#include <QString>
#include <functional>

class QHBoxLayout;
class QWidget;

namespace pos {

struct FormButtonsOptions {
    std::function<void()> onSave{};
    std::function<void()> onCancel{};
    // While it holds, "حفظ" takes no press: the save is on its way.
    const Observable<bool>* saving = nullptr;
    // The buttons' object names, for tests.
    QString saveName{};
    QString cancelName{};
};

// A form's "حفظ" and red "الغاء", side by side at the reading start.
QHBoxLayout* formButtons(const FormButtonsOptions& options);

// Asks "سيتم فقد كل البيانات التي قمت بتسجيلها" first; "نعم" closes the form's overlay.
void confirmDiscard(QWidget* form);

} // namespace pos
