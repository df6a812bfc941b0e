#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace pos {

// Holds the text of an input outside the input, so that its host can read, set or clear it.
class TextController : public QObject {
    Q_OBJECT
public:
    explicit TextController(QString text = {}, QObject* parent = nullptr)
        : QObject(parent)
        , text_(std::move(text)) {}

    const QString& text() const { return text_; }
    void setText(const QString& text) {
        if (text_ == text)
            return;
        text_ = text;
        Q_EMIT textChanged(text_);
    }
    void clear() { setText({}); }

Q_SIGNALS:
    void textChanged(const QString& text);

private:
    QString text_;
};

// Lets a host move the keyboard focus to the input it was given to.
class FocusNode : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void requestFocus() { Q_EMIT focusRequested(); }

Q_SIGNALS:
    void focusRequested();
};

// Lets a controller validate the form its view attached, without knowing about widgets.
class FormKey {
public:
    void attach(std::function<bool()> validate) { validate_ = std::move(validate); }
    void detach() { validate_ = nullptr; }
    // True when the attached form passes; a key without a form has nothing to check.
    bool validate() const { return !validate_ || validate_(); }

private:
    std::function<bool()> validate_;
};

} // namespace pos
