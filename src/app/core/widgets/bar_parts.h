#pragma once

#include <QColor>
#include <QToolButton>
#include <functional>

class QLabel;

namespace pos {

// A flat icon button of the application bars.
QToolButton* barIconButton(const QString& icon, const QColor& color, std::function<void()> onTap);

// The bell of the wide bar: a 48 by 48 area, with a red count of new orders at its bottom corner
// while there are any.
class notificationBell : public QToolButton {
public:
    explicit notificationBell(int count, QWidget* parent = nullptr);

    void setCount(int count);

private:
    QLabel* badge_ = nullptr;
};

// The plain white circle before the user's name.
class whiteCircle : public QWidget {
public:
    explicit whiteCircle(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace pos
