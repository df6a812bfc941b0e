#pragma once

#include "platform/core/observable.h"

#include <QObject>

// The kitchen's screen holds a single count and shows nothing yet; no screen opens it.
class KitchenController : public QObject {
    Q_OBJECT
public:
    explicit KitchenController(QObject* parent = nullptr);

    pos::Observable<int> count{0};
};
