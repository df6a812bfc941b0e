#pragma once

#include <QObject>

class SalesReturnController : public QObject {
    Q_OBJECT
public:
    explicit SalesReturnController(QObject* parent = nullptr);
};
