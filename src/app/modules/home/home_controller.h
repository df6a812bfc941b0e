#pragma once

#include <QObject>

class HomeController : public QObject {
    Q_OBJECT
public:
    explicit HomeController(QObject* parent = nullptr);
};
