#pragma once

#include <QWidget>

class HallTablesController;

namespace pos {
class AspectGrid;
class NarrowFollower;
} // namespace pos

// The dining room: a tile a table, five a row (three on a narrow window).
class HallTablesView : public QWidget {
    Q_OBJECT
public:
    HallTablesView();

    HallTablesController* controller() const { return controller_; }
    pos::AspectGrid* grid() const { return grid_; }

private:
    void showTables();

    HallTablesController* controller_;
    QWidget* tiles_;
    pos::AspectGrid* grid_;
    pos::NarrowFollower* narrow_;
};
