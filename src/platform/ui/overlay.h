#pragma once

#include <QWidget>

class QAbstractButton;
class QFrame;

namespace pos {

// One dialog, bottom sheet or snack bar over the main window. It covers the window with a dim
// layer (except a snack bar) and holds its content on a white card. Nothing waits on it: callers
// hear of its end through closed().
class Overlay : public QWidget {
    Q_OBJECT
public:
    enum class Kind { dialog, bottomSheet, snackBar };

    Overlay(QWidget* window, QWidget* content, Kind kind, bool dismissible);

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

    QWidget* window_;
    QWidget* content_;
    QFrame* card_;
    Kind kind_;
    bool dismissible_;
    bool closing_ = false;
    bool pressedOutside_ = false;
};

} // namespace pos
