#pragma once

#include <QObject>

class HallTablesController : public QObject {
    Q_OBJECT
public:
    explicit HallTablesController(QObject* parent = nullptr);
};
