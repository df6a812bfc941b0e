#pragma once

#include "app/core/functions/latest_load.h"
#include "app/models/public/delivery_men_model.h"
#include "platform/core/observable.h"

#include <QObject>
#include <qcoro/qcorotask.h>
#include <vector>

// The delivery-men screen's list of every delivery man.
class DeliveryMenController : public QObject {
    Q_OBJECT
public:
    explicit DeliveryMenController(QObject* parent = nullptr);

    // In reply order.
    pos::Observable<std::vector<DeliveryMenModel>> deliveryMen;
    // Set while a list loads, reloads too; a list that failed leaves it set.
    pos::Observable<bool> isLoading{true};

    // Loads the list without waiting for it.
    void onInit();
    QCoro::Task<> getDeliveryMen();

private:
    pos::LatestLoad menLoad_;
};
