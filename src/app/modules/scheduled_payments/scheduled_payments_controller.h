#pragma once

#include <QObject>
#include <optional>

class ScheduledPaymentsController : public QObject {
    Q_OBJECT
public:
    explicit ScheduledPaymentsController(std::optional<int> orderId, QObject* parent = nullptr);

    std::optional<int> orderId() const { return orderId_; }

private:
    std::optional<int> orderId_;
};
