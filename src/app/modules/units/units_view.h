#pragma once

#include <QWidget>

class UnitsController;

namespace pos {
class DataTable;
}

// The master data of one kind: "انشاء", then the table of entries with their actions.
class UnitsView : public QWidget {
    Q_OBJECT
public:
    UnitsView();

    UnitsController* controller() const { return controller_; }

private:
    void openCreate();
    void openEdit(int row);

    UnitsController* controller_;
};
