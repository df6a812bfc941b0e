#pragma once

#include <QCoroTask>
#include <QWidget>

class QLabel;

// The first screen: the logo on an empty page while the remembered sign-in is tried.
class splashScreen : public QWidget {
    Q_OBJECT
public:
    explicit splashScreen(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Opens the board (as the only screen) after a remembered sign-in, otherwise the sign-in
    // screen in the splash screen's place.
    QCoro::Task<> navigate();

    QLabel* logo_ = nullptr;
};
