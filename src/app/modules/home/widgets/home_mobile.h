#pragma once

#include <QWidget>

class DrawerWidget;

// The narrow board: the narrow bar over an empty body, with the end drawer.
class HomeMobile : public QWidget {
    Q_OBJECT
public:
    explicit HomeMobile(QWidget* parent = nullptr);

    DrawerWidget* drawer() const { return drawer_; }

private:
    DrawerWidget* drawer_;
};
