#pragma once

#include <QObject>

class ZonesController : public QObject {
    Q_OBJECT
public:
    explicit ZonesController(QObject* parent = nullptr);
};
