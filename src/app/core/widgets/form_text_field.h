#pragma once

#include "app/core/functions/number_input.h"
#include "platform/core/input_handles.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace pos {

// The kind of text an input expects; it only hints the input method, it filters nothing.
enum class KeyboardType { text, number, phone, email, url };

struct FormTextFieldOptions {
    std::optional<QString> label{};
    std::optional<QString> hint{};
    // The starting text when no controller holds it.
    std::optional<QString> initialValue{};
    TextController* controller = nullptr;
    // Runs after every change of the text by the user.
    std::function<void(const QString&)> action{};
    // Runs when the user presses Enter in the input.
    std::function<void(const QString&)> onConfirm{};
    FocusNode* focusNode = nullptr;
    KeyboardType type = KeyboardType::text;
    bool obsecure = false;
    bool readOnly = false;
    bool enabled = true;
    bool required = true;
    // The text must be exactly 11 characters long.
    bool isPhone = false;
    Qt::Alignment textAlgin = Qt::AlignLeading;
    QWidget* prefix = nullptr;
    QWidget* suffix = nullptr;
    std::optional<int> width{};
    int height = 56;
    // A numeric input: in a validated form, text that is not a number of this kind fails with
    // "ادخل رقم صحيح" ("مطلوب" comes first when the field is required and empty).
    std::optional<NumberKind> number{};
    // Runs after every change by the user whose text reads as a number, so the host's kept value
    // changes only from text that parses. An emptied field that is not required gives 0.
    std::function<void(const Number&)> onNumber{};
};

// The outlined single-line input. It is validated only by the Form that encloses it; while it
// shows a validation error it grows to one and a half times its height to fit the message.
class formTextField : public QWidget {
    Q_OBJECT
public:
    explicit formTextField(const FormTextFieldOptions& options = {}, QWidget* parent = nullptr);

    // Checks the text, shows or clears the message under it, and tells whether it passed.
    bool validate();

    bool hasError() const { return !error_.isEmpty(); }
    const QString& errorText() const { return error_; }
    QString text() const;
    // The text as the numeric input reads it: nothing when it is not a number, and 0 for an
    // empty field that is not required.
    std::optional<Number> number() const;
    QLineEdit* input() const { return input_; }
    void setObsecure(bool obsecure);

    // Never narrower than its caption on the top edge, which is then always whole.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString check(const QString& text) const;
    void showError(const QString& error);
    QRect outline() const;

    bool required_;
    bool isPhone_;
    std::optional<NumberKind> number_;
    int height_;
    QString label_;
    QString error_;
    QLineEdit* input_;
    QLabel* errorLine_;
    QPointer<TextController> controller_;
};

// The form that validates the inputs inside it, all of them at once.
class Form : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // True when every input of this form passes; each failing one shows its message.
    bool validate();
};

} // namespace pos
