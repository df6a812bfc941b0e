#pragma once

#include <QWidget>

class PosCategoriesController;
class QVBoxLayout;

namespace pos {
class DataTable;
}

// The categories screen: the filters, then the table of categories with their actions.
class PosCategoriesView : public QWidget {
    Q_OBJECT
public:
    PosCategoriesView();

    PosCategoriesController* controller() const { return controller_; }

private:
    QWidget* filters();
    void rebuildParentChoice();
    void openCreate();
    void openEdit(int row);

    PosCategoriesController* controller_;
    pos::DataTable* table_;
    QWidget* parentChoice_ = nullptr;
};
