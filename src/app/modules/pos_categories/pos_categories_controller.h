#pragma once

#include <QObject>

class PosCategoriesController : public QObject {
    Q_OBJECT
public:
    explicit PosCategoriesController(QObject* parent = nullptr);
};
