#pragma once

#include <QObject>

class ProductsBarcodeInitController : public QObject {
    Q_OBJECT
public:
    explicit ProductsBarcodeInitController(QObject* parent = nullptr);
};
