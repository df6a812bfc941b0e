#pragma once

#include <QAbstractButton>
#include <functional>

namespace pos {

struct SwitchButtonOptions {
    bool value = false;
    std::function<void(bool)> onChanged{};
};

// An on/off switch that follows the user's toggle at once, whatever its host does with the
// new value; the host shows another value with setValue().
class SwitchButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit SwitchButton(const SwitchButtonOptions& options = {}, QWidget* parent = nullptr);

    bool value() const { return value_; }
    void setValue(bool value);

    QSize sizeHint() const override { return {46, 26}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void toggleByUser();

    bool value_;
    std::function<void(bool)> onChanged_;
};

} // namespace pos
