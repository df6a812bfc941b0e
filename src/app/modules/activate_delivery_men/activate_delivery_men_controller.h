#pragma once

#include "app/core/functions/latest_load.h"
#include "app/models/public/delivery_men_model.h"
#include "platform/core/held_rows.h"
#include "platform/core/observable.h"

#include <QObject>
#include <qcoro/qcorotask.h>
#include <vector>

// Every delivery man with whether he is active. The back-end switches a man's activity; the
// list reloaded after it shows the new state.
class ActivateDeliveryMenController : public QObject {
    Q_OBJECT
public:
    explicit ActivateDeliveryMenController(QObject* parent = nullptr);

    // Starts reading the delivery men without waiting.
    void onInit();
    // Every delivery man, active or not, in the back-end's order.
    QCoro::Task<> getDeliveryMen();
    // Asks the back-end to switch the man's activity, then reloads the list. While that runs the
    // man's switch takes no tap; when the request fails, nothing reloads and the user is told.
    QCoro::Task<> changeActivity(qint64 id);

    pos::Observable<std::vector<DeliveryMenModel>> deliveryMen;
    // The men whose activity is being switched.
    pos::HeldRows switching;

private:
    pos::LatestLoad menLoad_{{.failureMessage = QStringLiteral("تعذر تحميل عمال التوصيل")}};
};
