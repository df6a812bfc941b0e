#pragma once

#include "platform/core/clock.h"

#include <QDateTime>
#include <QString>
#include <chrono>
#include <optional>

namespace pos {

// Tells a scanner's keystrokes from a person's. A keyboard-wedge scanner types a code as a burst
// of characters and ends it with Enter; characters that follow each other within the gap form one
// code, reported when Enter follows the last of them within the gap as well. A longer pause
// starts a new code.
class BarcodeWedge {
public:
    static constexpr std::chrono::milliseconds defaultGap{200};

    explicit BarcodeWedge(Clock& clock = Clock::system(),
                          std::chrono::milliseconds gap = defaultGap);

    // A key that types text was pressed.
    void character(const QString& text);
    // Whether an Enter pressed now would end a code; changes nothing.
    bool wouldEndCode() const;
    // Enter was pressed: the code it ends, if any. Either way the next character starts afresh.
    std::optional<QString> enter();
    // Forgets the characters so far.
    void reset();

private:
    bool withinGap() const;

    Clock& clock_;
    std::chrono::milliseconds gap_;
    QString code_;
    QDateTime last_;
};

} // namespace pos
