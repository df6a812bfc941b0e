#pragma once

#include <QPointer>
#include <QWidget>

class SignedInState;
class QVBoxLayout;

// The bell's sheet: the orders announced on this board, each opening its details with the sheet
// left open beneath them, and "مسح الكل" to forget them. Redrawn whenever the list changes.
class notificationWidget : public QWidget {
    Q_OBJECT
public:
    explicit notificationWidget(SignedInState* signedIn, QWidget* parent = nullptr);

private:
    void rebuild();
    void openOrder(qint64 orderId);

    // The sheet is an overlay and may outlive the sign-in it was opened in.
    QPointer<SignedInState> signedIn_;
    QVBoxLayout* layout_;
    QWidget* body_ = nullptr;
};
