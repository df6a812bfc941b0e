#pragma once

#include <QWidget>

class HomeController;

// The board: the orders under the wide bar, or below 700 the narrow bar with its drawer. The
// layout is rebuilt when the window is resized across 700.
class HomeView : public QWidget {
    Q_OBJECT
public:
    HomeView();

    HomeController* controller() const { return controller_; }
    // The layout showing now: a HomeDesktop's screen or a HomeMobile.
    QWidget* body() const { return body_; }
    bool isNarrow() const { return narrow_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void followWindow();
    void build(bool narrow);

    HomeController* controller_;
    QWidget* body_ = nullptr;
    bool narrow_ = false;
};
