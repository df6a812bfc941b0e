#pragma once

#include <QObject>

class CanceledOrdersController : public QObject {
    Q_OBJECT
public:
    explicit CanceledOrdersController(QObject* parent = nullptr);
};
