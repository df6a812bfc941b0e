#pragma once

#include <QObject>

// Orders were placed, paid or printed somewhere: the till, the printing window and whoever else
// changes orders tell it here once, and the board follows it and reads its orders again. Nobody
// that changes an order needs to know the board.
class OrdersChanged : public QObject {
    Q_OBJECT
public:
    // The one for the whole application.
    static OrdersChanged& instance();

    // Tells the followers; true when somebody follows (a board is open to read them again).
    bool tell();

Q_SIGNALS:
    void changed();

private:
    OrdersChanged() = default;
};
