#pragma once

#include "platform/core/barcode_wedge.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QWidget;

namespace pos {

// Hears a keyboard-wedge scanner wherever the keyboard focus is, for as long as its host is
// shown. Every key goes on to where it was going, except the Enter that ends a recognised code
// outside the box: that one is swallowed, so that a scan never presses a button of whatever
// dialog is open. The box's own Enter is the box's: the host reads the code from its text then,
// and the listener reports nothing, so one scan is one code.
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

    // The input whose Enter is its own; none by default.
    void setBox(QWidget* box);
    bool isListening() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class WedgeKeyboard;

    // Whether the Enter of `event` would be swallowed; changes nothing.
    bool wouldSwallow(const QKeyEvent& event) const;
    // Each key press once; true when it is swallowed.
    bool keyPressed(const QKeyEvent& event);
    bool focusInBox() const;

    QWidget* host_;
    QPointer<QWidget> box_;
    std::function<void(const QString&)> onCode_;
    BarcodeWedge wedge_;
};

} // namespace pos
