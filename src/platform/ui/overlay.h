#pragma once

#include <QDateTime>
#include <QWidget>

class QAbstractButton;
class QFrame;
class QKeyEvent;

namespace pos {

class Clock;

// One dialog, bottom sheet or snack bar over the main window. It covers the window with a dim
// layer (except a snack bar) and holds its content on a white card. Nothing waits on it: callers
// hear of its end through closed().
//
// For the system's double-click interval after it opens (on `clock`) it takes no press, by mouse
// or Enter: the second click of a double click, or a second Enter, that opened it never closes it
// unseen. An Enter held down since before it opened does not press it either; a new one does.
class Overlay : public QWidget {
    Q_OBJECT
public:
    enum class Kind { dialog, bottomSheet, snackBar };

    Overlay(QWidget* window, QWidget* content, Kind kind, bool dismissible, const Clock& clock);

    QWidget* content() const { return content_; }
    Kind kind() const { return kind_; }
    bool isDismissible() const { return dismissible_; }
    bool isClosing() const { return closing_; }

    // Hides the overlay, emits closed() once and deletes it when control returns to the loop.
    void close();

    // The overlay a widget sits in, so content can close its own dialog.
    static Overlay* containing(const QWidget* widget);
    // Closes the overlay a widget sits in, if it still sits in one.
    static void closeContaining(const QWidget* widget);

    // Marks the button that Enter presses while its overlay is on top; content marks it before
    // it is shown.
    static void markPrimary(QAbstractButton* button);
    // The marked button, when it can be pressed now; nullptr otherwise.
    QAbstractButton* primaryButton() const;

    // Whether an Enter going down (or up) now may press something in this overlay.
    bool takesEnter(const QKeyEvent& key);

Q_SIGNALS:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fitWindow();
    bool holds(QObject* target) const;
    bool isSettling() const;

    QWidget* window_;
    QWidget* content_;
    QFrame* card_;
    Kind kind_;
    bool dismissible_;
    bool closing_ = false;
    bool pressedOutside_ = false;
    const Clock& clock_;
    QDateTime opened_;
    // An Enter went down while this overlay showed, so its repeats press too.
    bool enterDown_ = false;
};

} // namespace pos
