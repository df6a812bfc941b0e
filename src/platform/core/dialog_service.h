#pragma once

#include <QString>
#include <functional>

namespace pos {

enum class AlertKind { error, success, info, warning };

// The one button a snack bar may carry. Pressing it runs onPressed (when set) and dismisses the
// snack bar.
struct SnackBarAction {
    QString caption;
    std::function<void()> onPressed = {};
};

// The two answers of a confirmation. Enter presses `yes`, unless the safe answer is to go back.
struct ConfirmationAnswers {
    QString yes = QStringLiteral("نعم");
    QString no = QStringLiteral("لا");
    bool enterSaysNo = false;
};

// The dialogs that controllers show, without knowing about widgets. The main window's overlay
// layer implements it; nothing here blocks: every call returns at once.
class DialogService {
public:
    virtual ~DialogService();

    // An alert with one confirmation button ("Okay"). An empty title gives the kind's own
    // default title ("Error" for an error).
    virtual void showAlert(AlertKind kind, const QString& message, const QString& title = {}) = 0;
    // "نعم" (or the answers' own `yes`) runs onYes and nothing else: the dialog stays open unless
    // onYes closes it. "لا" and a tap outside close it.
    virtual void showConfirmation(const QString& title, const QString& message,
                                  std::function<void()> onYes,
                                  const ConfirmationAnswers& answers = {}) = 0;
    // A message at the bottom of the window that goes by itself after a few seconds; a new one
    // takes its place.
    virtual void showSnackBar(const QString& text, const SnackBarAction& action = {}) = 0;
    // Closes the topmost dialog or sheet: what an action calls to close the dialog it runs in.
    virtual void closeTopDialog() = 0;

    static QString defaultTitle(AlertKind kind);
    static QString confirmButtonText();

    // Never null: without an installed service, alerts go to the log.
    static DialogService* instance();
    // The service to use from now on; nullptr goes back to the log.
    static void install(DialogService* service);
};

} // namespace pos
