#pragma once

#include <QWidget>

namespace pos {

// A panel that slides over a screen from its end edge (the left one in a right-to-left screen),
// holding any content. Open, it lies over the whole screen it is made on: a dim layer with the
// white panel at the end edge; a tap on the dim layer or Escape closes it.
class EndDrawer : public QWidget {
    Q_OBJECT
public:
    explicit EndDrawer(QWidget* screen, int panelWidth = 304);

    // Takes `content` into the panel in place of what it held (which goes); nullptr empties it.
    void setContent(QWidget* content);
    QWidget* content() const { return content_; }

    void openDrawer();
    void closeDrawer();
    bool isOpen() const { return isVisible(); }

    QWidget* panel() const { return panel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placePanel();

    QWidget* panel_;
    QWidget* content_ = nullptr;
    int panelWidth_;
};

} // namespace pos
