#pragma once

#include <QWidget>

class OrderDetailsController;

namespace pos {
class EndDrawer;
}

// One order under the wide bar, with its end drawer. Wide: the main pane beside the cards;
// narrow (below 700): one column of the cards and the main pane. The body is redrawn from each
// order read, and rebuilt when the window is resized across 700.
class OrderDetailsView : public QWidget {
    Q_OBJECT
public:
    OrderDetailsView();

    OrderDetailsController* controller() const { return controller_; }
    // What the body shows now: the loading indicator, nothing, or the order's layout.
    QWidget* body() const { return body_; }
    bool isNarrow() const { return narrow_; }
    pos::EndDrawer* drawer() const { return drawer_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void followWindow();
    void rebuild();
    void fillDrawer();
    QWidget* orderLayout(bool narrow);
    void openTrack();

    OrderDetailsController* controller_;
    pos::EndDrawer* drawer_;
    QWidget* body_ = nullptr;
    bool narrow_ = false;
};
