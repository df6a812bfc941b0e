#include "app/core/functions/dialogs.h"

#include "platform/core/dialog_service.h"

void renderError(const QString& message) {
    pos::DialogService::instance()->showAlert(pos::AlertKind::error, message,
                                              QStringLiteral("فشلت العملية!"));
}

void renderSuccess(const QString& message) {
    pos::DialogService::instance()->showAlert(pos::AlertKind::success, message,
                                              QStringLiteral("نجحت العملية!"));
}

void areYouSure(std::function<void()> action, const QString& message, const QString& title) {
    pos::DialogService::instance()->showConfirmation(title, message, std::move(action));
}
