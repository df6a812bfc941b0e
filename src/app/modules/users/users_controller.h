#pragma once

#include <QObject>

class UsersController : public QObject {
    Q_OBJECT
public:
    explicit UsersController(QObject* parent = nullptr);
};
