#pragma once

#include <QObject>

class SettingController : public QObject {
    Q_OBJECT
public:
    explicit SettingController(QObject* parent = nullptr);
};
