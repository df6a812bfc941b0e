#include "app/core/functions/resend_guard.h"

#include "platform/core/dialog_service.h"

namespace pos {

ResendGuard::ResendGuard(QString unknownOutcome)
    : unknownOutcome_(std::move(unknownOutcome)) {}

bool ResendGuard::holdsBack(const QByteArray& content, std::function<void()> resend) const {
    if (unanswered_ != content)
        return false;
    DialogService::instance()->showConfirmation(QStringLiteral("تنبيه!"), unknownOutcome_,
                                                [resend = std::move(resend)] {
                                                    DialogService::instance()->closeTopDialog();
                                                    resend();
                                                },
                                                {.yes = QStringLiteral("ارسال مرة أخرى"),
                                                 .no = QStringLiteral("رجوع"),
                                                 .enterSaysNo = true});
    return true;
}

void ResendGuard::ended(const QByteArray& content, std::optional<FailureKind> failure) {
    if (failure != FailureKind::unknownOutcome) {
        unanswered_.reset();
        return;
    }
    unanswered_ = content;
    DialogService::instance()->showAlert(AlertKind::warning, unknownOutcome_,
                                         QStringLiteral("لم يصل رد الخادم"));
}

} // namespace pos
