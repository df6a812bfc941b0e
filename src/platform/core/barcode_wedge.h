#pragma once

#include "platform/core/clock.h"

#include <QDateTime>
#include <QString>
#include <chrono>
#include <optional>

namespace pos {

// Tells a scanner's keystrokes from a person's. A keyboard-wedge scanner types a code as a burst
// of characters and ends it with Enter; characters that follow each other within the gap form one
// run, which is a code when it has at least `minimumCodeLength` characters and Enter follows its
// last character within the gap as well. A longer pause starts a new run. A shorter run is a
// person typing: a quantity of 7 and its Enter, pressed in a hurry, are never a code.
class BarcodeWedge {
public:
    static constexpr std::chrono::milliseconds defaultGap{200};
    static constexpr int minimumCodeLength = 3;

    explicit BarcodeWedge(Clock& clock = Clock::system(),
                          std::chrono::milliseconds gap = defaultGap);

    Clock& clock() const { return clock_; }
    std::chrono::milliseconds gap() const { return gap_; }

    // Whether a character typed now would join the run so far; false when there is none.
    bool continuesRun() const;
    // A key that types text was pressed.
    void character(const QString& text);
    // Whether an Enter pressed now would end a code; changes nothing.
    bool wouldEndCode() const;
    // Enter was pressed: the code it ends, if any. Either way the next character starts afresh.
    std::optional<QString> enter();
    // Forgets the characters so far.
    void reset();

private:
    Clock& clock_;
    std::chrono::milliseconds gap_;
    QString code_;
    QDateTime last_;
};

} // namespace pos
