#pragma once

#include <QCoroTask>
#include <QWidget>

// The first screen: the logo on an empty page while the remembered sign-in is tried.
class splashScreen : public QWidget {
    Q_OBJECT
public:
    explicit splashScreen(QWidget* parent = nullptr);

private:
    // Opens the board (as the only screen) after a remembered sign-in, otherwise the sign-in
    // screen in the splash screen's place.
    QCoro::Task<> navigate();
};
