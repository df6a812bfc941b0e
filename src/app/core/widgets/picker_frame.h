#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

namespace pos {

// The frame of the date and time dialogs: their content above "إلغاء" and "حسنًا". Enter
// accepts, Escape cancels.
class PickerFrame : public QWidget {
protected:
    explicit PickerFrame(QWidget* parent);

    // Puts the picker's own content above the buttons; called once by the constructor.
    void setContent(QWidget* content);
    virtual void accept() = 0;
    virtual void cancel() = 0;
    // Closes the dialog the picker sits in.
    void closeDialog();

    void keyPressEvent(QKeyEvent* event) override;
};

// A picker of one T. It reports once: the value accepted, or nothing when cancelled or closed
// from outside (a tap beside the dialog destroys it unanswered).
template <typename T> class Picker : public PickerFrame {
public:
    ~Picker() override { report(std::nullopt); }

    void setOnDone(std::function<void(std::optional<T>)> done) { done_ = std::move(done); }

protected:
    using PickerFrame::PickerFrame;

    // What the picker shows as chosen now.
    virtual T picked() const = 0;

    void accept() override { finish(picked()); }
    void cancel() override { finish(std::nullopt); }

private:
    void finish(std::optional<T> answer) {
        report(std::move(answer));
        closeDialog();
    }
    void report(std::optional<T> answer) {
        if (const auto done = std::exchange(done_, nullptr))
            done(std::move(answer));
    }

    std::function<void(std::optional<T>)> done_;
};

} // namespace pos
