#pragma once

#include "platform/core/dialog_service.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace pos::test {

// A DialogService for controller tests: it records what a controller shows and lets the test
// answer a confirmation. Installed while it lives.
class RecordingDialogs final : public pos::DialogService {
public:
    struct Alert {
        pos::AlertKind kind;
        QString title; // as shown: the kind's default when the caller gave none
        QString message;
    };
    struct Confirmation {
        QString title;
        QString message;
        std::function<void()> onYes;
        pos::ConfirmationAnswers answers;
    };

    RecordingDialogs();
    ~RecordingDialogs() override;

    void showAlert(pos::AlertKind kind, const QString& message, const QString& title) override;
    void showConfirmation(const QString& title, const QString& message, std::function<void()> onYes,
                          const pos::ConfirmationAnswers& answers = {}) override;
    void showSnackBar(const QString& text, const pos::SnackBarAction& action) override;
    void closeTopDialog() override;

    // The alerts shown, as "title: message".
    QStringList alertLines() const;

    QList<Alert> alerts;
    QList<Confirmation> confirmations;
    QStringList snackBars;
    // The caption of each snack bar's button, empty for one without.
    QStringList snackBarActions;
    int closedDialogs = 0;
};

} // namespace pos::test
