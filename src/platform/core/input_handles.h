#pragma once

#include <QObject>
#include <QString>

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

} // namespace pos
