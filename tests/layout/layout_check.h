#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QWidget;

namespace pos::test {

// A text the user cannot read whole, or an action something lies over.
struct LayoutFault {
    // The widget: its named ancestors below the window and its own name or class.
    QString path;
    QString text;
    // What is wrong: "too wide", "too tall", "elided", "cut by …", "covers …", "past the window",
    // "held at …".
    QString what;
};

// A place that cuts its text to an ellipsis on purpose; its faults of kind "elided" are no fault.
struct ElidingPlace {
    // Matched against the end of a fault's path.
    QString path;
};

// Reads every text `root` shows, in the rooms the style or the painting code gave them, and
// every action something floats over. The window is drawn once so that the texts the widgets
// paint themselves are read too (recording must be on, see PaintedTextsRecording).
std::vector<LayoutFault> layoutFaults(QWidget* root, const std::vector<ElidingPlace>& eliding = {});

// A window that did not take the size it was resized to: what it holds asks for more room.
std::optional<LayoutFault> sizeFault(const QWidget& window, const QSize& asked);

// Turns the painted texts' recording on for its lifetime.
class PaintedTextsRecording {
public:
    PaintedTextsRecording();
    ~PaintedTextsRecording();
    PaintedTextsRecording(const PaintedTextsRecording&) = delete;
    PaintedTextsRecording& operator=(const PaintedTextsRecording&) = delete;
};

// One line a fault, prefixed with where it was seen.
QStringList faultLines(const QString& where, const std::vector<LayoutFault>& faults);

} // namespace pos::test
