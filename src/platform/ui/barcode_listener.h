#pragma once

#include "platform/core/barcode_wedge.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace pos {

// Hears a keyboard-wedge scanner wherever the keyboard focus is in its host's window, for as long
// as its host is shown. A scan never types: the characters of a run are held back from the
// widget they were going to until the run is over. When it ends in a code, they are dropped
// together with the Enter that ended it, so a scan neither types into the focused field nor
// presses a button of whatever dialog is open. When it does not (a pause, a run too short, an
// Enter too late, any other key, a click), they go on to where they were going, in order, as
// typed. In the box the keys type as usual, and the box's own Enter is the box's: the host reads
// the code from its text then, and the listener reports nothing, so one scan is one code.
//
// While several listeners are shown, the one shown last hears the keyboard (a form opened over a
// picker takes the scans from it).
class BarcodeListener : public QObject {
    Q_OBJECT
public:
    // `onCode` runs with each code recognised outside the box. The listener is the host's child.
    BarcodeListener(QWidget* host, std::function<void(const QString&)> onCode,
                    Clock& clock = Clock::system());
    ~BarcodeListener() override;

    // The input whose keys type and whose Enter is its own; none by default.
    void setBox(QWidget* box);
    bool isListening() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class WedgeKeyboard;

    // Whether a key delivered to `receiver` was typed in the host's window.
    bool hears(QObject* receiver) const;
    bool focusInBox() const;
    void report(const QString& code);

    QWidget* host_;
    QPointer<QWidget> box_;
    std::function<void(const QString&)> onCode_;
    BarcodeWedge wedge_;
};

} // namespace pos
