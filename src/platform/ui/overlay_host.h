#pragma once

#include "platform/core/clock.h"
#include "platform/core/dialog_service.h"
#include "platform/ui/overlay.h"

#include <QKeyEvent>
#include <QList>
#include <QObject>
#include <QPointer>

namespace pos {

// The main window's overlay layer: dialogs, bottom sheets and snack bars, stacked in the order
// they were shown. It is the application's DialogService while it lives.
class OverlayHost : public QObject, public DialogService {
    Q_OBJECT
public:
    // `clock` times how soon after opening an overlay takes a press.
    explicit OverlayHost(QWidget* window, const Clock& clock = Clock::system());
    ~OverlayHost() override;

    // A dialog around any content, closed by a tap outside (when dismissible) or by the content.
    Overlay* showDialog(QWidget* content, bool dismissible = true);
    Overlay* showBottomSheet(QWidget* content);
    // From the bottom up; an overlay leaves the list as soon as it closes.
    QList<Overlay*> showing() const;

    void showAlert(AlertKind kind, const QString& message, const QString& title = {}) override;
    void showConfirmation(const QString& title, const QString& message, std::function<void()> onYes,
                          const ConfirmationAnswers& answers = {}) override;
    void showSnackBar(const QString& text, const SnackBarAction& action = {}) override;
    void closeTopDialog() override;

    // The host of the live main window, or nullptr.
    static OverlayHost* instance();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Overlay* show(QWidget* content, Overlay::Kind kind, bool dismissible);
    // The dialog or sheet on top that the user sees; snack bars do not count.
    Overlay* topmost() const;
    bool pressKey(const QKeyEvent& key);

    QWidget* window_;
    const Clock& clock_;
    QList<QPointer<Overlay>> overlays_;
};

} // namespace pos
