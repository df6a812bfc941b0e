#pragma once

#include <QPointer>
#include <QWidget>

class HomeController;
class QVBoxLayout;

// The bell's sheet: the orders announced on this board, each opening its details with the sheet
// left open beneath them, and "مسح الكل" to forget them. Redrawn whenever the list changes.
class notificationWidget : public QWidget {
    Q_OBJECT
public:
    explicit notificationWidget(HomeController* homeController, QWidget* parent = nullptr);

    QPointer<HomeController> homeController;

private:
    void rebuild();
    void openOrder(qint64 orderId);

    QVBoxLayout* layout_;
    QWidget* body_ = nullptr;
};
