#pragma once

#include <QWidget>

class ULWidget;

// The end drawer of the narrow screens: the point-of-sale group with its products entry, and
// signing out. It lies over the whole of the screen it is made on, a dim layer with the panel at
// the screen's end edge; a tap on the dim layer closes it.
class DrawerWidget : public QWidget {
    Q_OBJECT
public:
    explicit DrawerWidget(QWidget* screen);

    void openDrawer();
    void closeDrawer();
    bool isOpen() const { return isVisible(); }

    QWidget* panel() const { return panel_; }
    ULWidget* pointOfSale() const { return pointOfSale_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placePanel();

    QWidget* panel_;
    ULWidget* pointOfSale_;
};
