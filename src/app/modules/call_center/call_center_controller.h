#pragma once

#include <QObject>

class CallCenterController : public QObject {
    Q_OBJECT
public:
    explicit CallCenterController(QObject* parent = nullptr);
};
