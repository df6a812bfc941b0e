#include "platform/core/dialog_service.h"

#include "platform/core/installed_service.h"

#include <QLoggingCategory>

namespace pos {

Q_LOGGING_CATEGORY(lcDialogs, "pos.dialogs")

namespace {

// Used before a window exists (and by tests that need none).
class LoggingDialogService final : public DialogService {
public:
    void showAlert(AlertKind kind, const QString& message, const QString& title) override {
        qCInfo(lcDialogs).noquote() << (title.isEmpty() ? defaultTitle(kind) : title) << message;
    }
    void showConfirmation(const QString& title, const QString& message, std::function<void()>,
                          const ConfirmationAnswers&) override {
        qCInfo(lcDialogs).noquote() << "confirmation not shown:" << title << message;
    }
    void showSnackBar(const QString& text, const SnackBarAction&) override {
        qCInfo(lcDialogs).noquote() << text;
    }
    void closeTopDialog() override {}
};

} // namespace

DialogService::~DialogService() {
    InstalledService<DialogService>::forget(this);
}

QString DialogService::defaultTitle(AlertKind kind) {
    switch (kind) {
    case AlertKind::error:
        return QStringLiteral("Error");
    case AlertKind::success:
        return QStringLiteral("Success");
    case AlertKind::info:
        return QStringLiteral("Info");
    case AlertKind::warning:
        return QStringLiteral("Warning");
    }
    return {};
}

QString DialogService::confirmButtonText() {
    return QStringLiteral("Okay");
}

DialogService* DialogService::instance() {
    return InstalledService<DialogService>::current<LoggingDialogService>();
}

void DialogService::install(DialogService* service) {
    InstalledService<DialogService>::install(service);
}

} // namespace pos
