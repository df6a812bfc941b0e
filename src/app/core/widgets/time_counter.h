#pragma once

#include "app/core/widgets/label.h"
#include "platform/core/clock.h"

#include <optional>

namespace pos {

// The minutes since a moment, as a bare number: computed when first shown and again every
// minute from then on while it is shown.
class TimeCounter : public label {
    Q_OBJECT
public:
    explicit TimeCounter(QDateTime startTime, Clock& clock = Clock::system(),
                         QWidget* parent = nullptr);

    int minutes() const { return minutes_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void recompute();

    QDateTime startTime_;
    Clock& clock_;
    bool started_ = false;
    int minutes_ = 0;
};

} // namespace pos
