#include "app/core/functions/failure_text.h"

#include "platform/core/http/request_errors.h"

QString failureText(const std::exception& failure) {
    const auto* transport = dynamic_cast<const pos::TransportError*>(&failure);
    if (transport == nullptr)
        // The reply came but is not one we can read.
        return QStringLiteral("تعذر فهم رد الخادم");
    switch (transport->kind()) {
    case pos::TransportError::Kind::Timeout:
        return QStringLiteral("انتهت مهلة الاتصال بالخادم");
    case pos::TransportError::Kind::Tls:
        return QStringLiteral("تعذر التحقق من شهادة الخادم");
    default:
        return QStringLiteral("تعذر الاتصال بالخادم، تحقق من الشبكة");
    }
}
