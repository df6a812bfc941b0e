#pragma once

#include <QWidget>

class LoginController;
class QAbstractButton;
class QCheckBox;
class QToolButton;

namespace pos {
class Form;
class formTextField;
} // namespace pos

// The sign-in screen: the logo beside the form on wide screens, the form alone on narrow ones.
class LoginView : public QWidget {
    Q_OBJECT
public:
    explicit LoginView(QWidget* parent = nullptr);

    pos::formTextField* emailField() const { return email_; }
    pos::formTextField* passwordField() const { return password_; }
    QToolButton* eyeButton() const { return eye_; }
    QCheckBox* rememberBox() const { return remember_; }
    QAbstractButton* signInButton() const { return signIn_; }
    bool showsLogo() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildForm();
    void showObscure();

    LoginController* controller_;
    QWidget* logo_ = nullptr;
    pos::Form* form_ = nullptr;
    pos::formTextField* email_ = nullptr;
    pos::formTextField* password_ = nullptr;
    QToolButton* eye_ = nullptr;
    QCheckBox* remember_ = nullptr;
    QAbstractButton* signIn_ = nullptr;
};
