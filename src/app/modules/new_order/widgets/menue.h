#pragma once

#include <QAbstractListModel>
#include <QStyledItemDelegate>
#include <QWidget>

class NewOrderController;
class QListView;
class QStackedWidget;
class QVBoxLayout;
class QHBoxLayout;
struct MealModel;

// The products of the menu as a list model over the controller's list (no copy of it).
class MealsListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit MealsListModel(NewOrderController& controller, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    const MealModel* mealAt(int row) const;

private:
    NewOrderController& controller_;
};

// Paints each product as the menus' product card: its name centred in a grey-bordered white box.
class MealCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    void setCardSize(QSize size) { size_ = size; }

private:
    QSize size_{200, 100};
};

// The menu of the restaurant till: the categories column, and beside it the search, the branch,
// the scheduled switch, the sub-categories strip and the products. A product tap opens the
// options sheet for a new line of it.
class menue : public QWidget {
    Q_OBJECT
public:
    explicit menue(NewOrderController& controller, QWidget* parent = nullptr);

    QListView* products() const { return products_; }
    // The categories column and the sub-categories strip, built anew from the controller.
    QWidget* categories();
    QWidget* subCategories();

protected:
    menue(NewOrderController& controller, bool narrow, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openMeal(const MealModel& meal);
    QWidget* topBar();
    void fitCards();

    NewOrderController& controller_;
    bool narrow_;
    QVBoxLayout* categoryHost_;
    QHBoxLayout* subCategoryHost_;
    QWidget* categories_ = nullptr;
    QWidget* subCategories_ = nullptr;
    QStackedWidget* productsStack_;
    QListView* products_;
    MealsListModel* model_;
    MealCardDelegate* delegate_;
};

// The menu of a narrow window: search and branch only on top, a branch change that loads
// nothing, the products one a row and the narrow options sheet.
class MenueMobile : public menue {
    Q_OBJECT
public:
    explicit MenueMobile(NewOrderController& controller, QWidget* parent = nullptr);
};
