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
                                        std::function<void()> onYes,
                                        const pos::ConfirmationAnswers& answers) {
    confirmations.append({title, message, std::move(onYes), answers});
}

void RecordingDialogs::showSnackBar(const QString& text, const pos::SnackBarAction& action) {
    snackBars << text;
    snackBarActions << action.caption;
}

void RecordingDialogs::closeTopDialog() {
    ++closedDialogs;
}

QStringList RecordingDialogs::alertLines() const {
    QStringList lines;
    for (const Alert& alert : alerts)
        lines << alert.title + QStringLiteral(": ") + alert.message;
    return lines;
}

} // namespace pos::test
