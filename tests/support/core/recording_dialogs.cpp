#include "support/core/recording_dialogs.h"

namespace pos::test {

RecordingDialogs::RecordingDialogs() {
    pos::DialogService::install(this);
}

RecordingDialogs::~RecordingDialogs() = default;

void RecordingDialogs::showAlert(pos::AlertKind kind, const QString& message,
                                 const QString& title) {
    alerts.append({kind, title.isEmpty() ? defaultTitle(kind) : title, message});
}

void RecordingDialogs::showConfirmation(const QString& title, const QString& message,
                                        std::function<void()> onYes) {
    confirmations.append({title, message, std::move(onYes)});
}

void RecordingDialogs::showSnackBar(const QString& text, const pos::SnackBarAction& action) {
    snackBars << text;
    snackBarActions << action.caption;
}

void RecordingDialogs::closeTopDialog() {
    ++closedDialogs;
}

} // namespace pos::test
