#pragma once

#include <QObject>

class ScheduledOrdersController : public QObject {
    Q_OBJECT
public:
    explicit ScheduledOrdersController(QObject* parent = nullptr);
};
