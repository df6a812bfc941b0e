#include "app/modules/login/login_view.h"

#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/logo.h"
#include "app/core/widgets/screen_layout.h"
#include "app/core/widgets/sizer.h"
#include "app/modules/login/login_controller.h"
#include "app/modules/login/widgets/cover_image.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/task_launcher.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

LoginView::LoginView(QWidget* parent)
    : QWidget(parent)
    , controller_(pos::Registry::find<LoginController>()) {
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, pos::backgroundColor);
    setPalette(page);

    logo_ = new CoverImage([] { return pos::logoPixmap(); });
    logo_->setObjectName(QStringLiteral("logo"));
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(buildForm());

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(logo_, 1);
    row->addWidget(scroll, 1);
    logo_->setVisible(!pos::isMobile(this));

    pos::follow(controller_->obscure, this, [this] { showObscure(); });
    pos::follow(controller_->rememberMe, this,
                [this](bool remember) { remember_->setChecked(remember); });
    pos::disableWhile(signIn_, controller_->signingIn);
    // A form that is gone passes nothing: no request leaves unchecked.
    controller_->formKey.attach(
        [form = QPointer<pos::Form>(form_)] { return form && form->validate(); });
}

QWidget* LoginView::buildForm() {
    form_ = new pos::Form;
    auto* column = new QVBoxLayout(form_);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(0);
    const auto add = [column](QWidget* item) {
        if (column->count() > 1)
            column->addWidget(new pos::sizer);
        column->addWidget(item);
    };
    column->addStretch();
    // The brand lines sit centred over the form, as a column's children do by default.
    add(new pos::labelStyle(QStringLiteral("Morvek"), pos::styles().largeTitle,
                            {.textAlign = Qt::AlignCenter}));
    add(new pos::label(QStringLiteral("when you can order always from"),
                       {.color = Qt::black,
                        .fontSize = 18,
                        .fontWeight = QFont::Bold,
                        .textAlign = Qt::AlignCenter}));

    LoginController* controller = controller_;
    // Enter in either field signs in as the button does, and as little while a sign-in runs.
    const auto signInOnEnter = [this](const QString&) {
        if (signIn_->isEnabled())
            signIn_->click();
    };
    email_ = new pos::formTextField({
        .label = QStringLiteral("البريد الإلكتروني"),
        .initialValue = controller->email,
        .action = [controller](const QString& text) { controller->email = text; },
        .onConfirm = signInOnEnter,
        .type = pos::KeyboardType::email,
    });
    add(email_);

    eye_ = new QToolButton;
    eye_->setObjectName(QStringLiteral("eye"));
    eye_->setAutoRaise(true);
    eye_->setCursor(Qt::PointingHandCursor);
    connect(eye_, &QToolButton::clicked, this,
            [controller] { controller->obscure.set(!controller->obscure()); });
    password_ = new pos::formTextField({
        .label = QStringLiteral("كلمة المرور"),
        .initialValue = controller->password,
        .action = [controller](const QString& text) { controller->password = text; },
        .onConfirm = signInOnEnter,
        .suffix = eye_,
    });
    add(password_);

    auto* rememberRow = new QWidget;
    auto* rememberLayout = new QHBoxLayout(rememberRow);
    rememberLayout->setContentsMargins(0, 0, 0, 0);
    remember_ = new QCheckBox;
    connect(remember_, &QCheckBox::toggled, this,
            [controller](bool checked) { controller->rememberMe.set(checked); });
    rememberLayout->addWidget(remember_);
    rememberLayout->addWidget(
        new pos::label(QStringLiteral("حفظ بيانات التسجيل"), {.color = Qt::black, .fontSize = 15}));
    rememberLayout->addStretch();
    add(rememberRow);

    signIn_ = new pos::appButton({.caption = QStringLiteral("تسجيل دخول"), .onTap = [controller] {
                                      pos::launch(controller->login(), "signing in");
                                  }});
    signIn_->setObjectName(QStringLiteral("signInButton"));
    add(signIn_);
    column->addStretch();
    return form_;
}

void LoginView::showObscure() {
    const bool obscure = controller_->obscure();
    password_->setObsecure(obscure);
    eye_->setIcon(pos::materialIcon(
        obscure ? QStringLiteral("visibility") : QStringLiteral("visibility_off"), pos::greyColor));
}

bool LoginView::showsLogo() const {
    return !logo_->isHidden();
}

void LoginView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    logo_->setVisible(!pos::isMobile(this));
}
