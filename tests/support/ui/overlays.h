#pragma once

#include <QList>
#include <QStringList>

class QAbstractButton;

namespace pos {
class Clock;
class Overlay;
} // namespace pos

namespace pos::test {

// The clock of the tests' overlay layers: a day passes between any two readings, so an overlay
// takes a press at once, as it does after a user's pause. A test of the opening guard gives its
// layer a clock of its own.
const pos::Clock& overlayClock();

// What the live main window's overlay layer shows, bottom up.
QList<pos::Overlay*> showingOverlays();
pos::Overlay* topOverlay();

// The texts of an overlay's labels, in layout order (an alert: its title, then its message).
QStringList overlayTexts(const pos::Overlay* overlay);
// The captions of its buttons, in layout order.
QStringList overlayButtons(const pos::Overlay* overlay);
QAbstractButton* overlayButton(const pos::Overlay* overlay, const QString& caption);

// Clicks the button with that caption; false when there is none.
bool pressOverlayButton(pos::Overlay* overlay, const QString& caption);
// Clicks the dim layer beside the overlay's card.
void tapOutside(pos::Overlay* overlay);
// Closes every overlay showing and lets them go.
void closeOverlays();

} // namespace pos::test
