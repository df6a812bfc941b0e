#pragma once

#include "platform/core/observable.h"

#include <QWidget>
#include <functional>
#include <optional>

class QStackedLayout;
class QVBoxLayout;

namespace pos {

class Form;
class FormKey;
class SaveRequest;
class appButton;

struct FormDialogOptions {
    // Above the form, over a divider; none when empty.
    QString title{};
    // While it is set, a progress indicator stands in for the form.
    Observable<bool>* isLoading = nullptr;
    // While it runs, "حفظ" takes no press.
    SaveRequest* saving = nullptr;
    // Attached to the dialog's form, so that the state validates what the dialog shows.
    FormKey* formKey = nullptr;
    std::function<void()> onSave{};
    // A fixed width; without one the dialog takes two thirds of the window's width.
    std::optional<int> width{};
};

// The body of a back-office form dialog: the title, the inputs, and "حفظ" and "الغاء" (red,
// closes the dialog) at the end side. Show it with showDefaultAlert().
class FormDialog : public QWidget {
    Q_OBJECT
public:
    explicit FormDialog(FormDialogOptions options, QWidget* parent = nullptr);

    // Puts a row of inputs under the ones before it.
    void addRow(QWidget* row);
    // Closes the dialog after its save went through, then runs the host's callback.
    void closeThen(const std::function<void()>& next);
    Form* form() const { return form_; }
    appButton* saveButton() const { return save_; }

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::optional<int> width_;
    QStackedLayout* pages_;
    Form* form_;
    QVBoxLayout* rows_;
    appButton* save_;
    QWidget* watchedWindow_ = nullptr;
};

} // namespace pos
