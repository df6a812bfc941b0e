#pragma once

#include <QAbstractButton>
#include <functional>

class QPainter;

namespace pos {

struct SwitchButtonOptions {
    bool value = false;
    std::function<void(bool)> onChanged{};
    // The switch shows what the back-end holds: a tap only asks, handing onChanged the wished
    // value, and the switch keeps its position, taking no further tap, until the host sets the
    // value from the reply (or back to the old one when the request failed).
    bool held = false;
};

// An on/off switch. By default it follows the user's toggle at once, whatever its host does with
// the new value; the host shows another value with setValue().
class SwitchButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit SwitchButton(const SwitchButtonOptions& options = {}, QWidget* parent = nullptr);

    bool value() const { return value_; }
    // Shows `value`; a held switch takes taps again.
    void setValue(bool value);
    // A held switch whose wish has not been answered yet.
    bool isWaiting() const { return waiting_; }

    QSize sizeHint() const override { return {46, 26}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void toggleByUser();

    bool value_;
    bool held_;
    bool waiting_ = false;
    std::function<void(bool)> onChanged_;
};

// Draws a switch into `bounds`: the thumb at the line's end when on, mirrored in right-to-left
// screens. Table cells draw theirs with it too.
void paintSwitch(QPainter& painter, const QRectF& bounds, bool on, bool down, bool enabled,
                 Qt::LayoutDirection direction);

} // namespace pos
