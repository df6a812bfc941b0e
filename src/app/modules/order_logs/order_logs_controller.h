#pragma once

#include <QObject>

class OrderLogsController : public QObject {
    Q_OBJECT
public:
    explicit OrderLogsController(QObject* parent = nullptr);
};
