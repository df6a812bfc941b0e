#pragma once

#include "support/core/fake_clock.h"
#include "support/core/fake_print_service.h"
#include "support/core/recording_url_opener.h"
#include "support/ui/screen_world.h"

#include <QPoint>
#include <QTest>
#include <chrono>
#include <functional>
#include <vector>

class QAbstractButton;
class QWidget;

// What the press tests share: the application over the fake back-end, a user's clicks, and the
// screens more than one of them opens.
namespace presses {

// A reply slow enough that the checks made while its request runs land before it.
inline constexpr int kReplyDelayMs = 250;
// Longer than any double-click interval: a dialog opened by a press takes presses after it.
inline constexpr std::chrono::milliseconds kPause(2000);

// What outlives the window: the overlay layer's clock, the recorded browser and the printer.
struct PressSurroundings {
    pos::test::FakeClock clock;
    pos::test::RecordingUrlOpener browser;
    pos::test::FakePrintService printer;
};

// The application's routes over the fake back-end, with the overlay layer on a clock the test
// moves.
struct PressWorld : PressSurroundings, pos::test::ScreenWorld {
    PressWorld(const char* who, const char* config) { open(who, config, &clock); }
    // Whatever a failed check left open goes before the window.
    ~PressWorld();
};

using Opener = std::function<void(PressWorld&)>;

// A data row for each entry of a table (each that `takes`, where given), named by the entry,
// holding its index as "row".
template <typename Entry>
void rowPerEntry(const std::vector<Entry>& entries,
                 const std::function<bool(const Entry&)>& takes = {}) {
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!takes || takes(entries[i]))
            QTest::newRow(entries[i].name) << int(i);
    }
}

// The loads of a screen just opened have ended, however long a loaded machine takes to draw it
// the first time.
bool openingSettled();

// The first button of that name the user sees in `root`.
QAbstractButton* shownButton(QWidget& root, const char* name);
// A user's click at a point of the window: it lands on whatever the window shows there, a dialog
// that has opened over it, or a button drawn anew in its place, included.
void clickAt(QWidget& window, QPoint at);
QPoint middleOf(QWidget& window, QWidget* widget);

// The branches' list answered with one branch.
void answerOneBranch(PressWorld& w);
// The barcode set-up with its one product picked and a code typed in.
void openBarcodeOfAProduct(PressWorld& w);
// The till's customer step for a delivery order, its client chosen and the address filled in.
void openDeliveryStep(PressWorld& w);

} // namespace presses
