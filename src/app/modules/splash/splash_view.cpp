#include "app/modules/splash/splash_view.h"

#include "app/core/widgets/logo.h"
#include "app/services/auth/auto_sign_in.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/task_launcher.h"

#include <QLabel>
#include <QLoggingCategory>
#include <QPointer>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcSplash, "pos.splash")

splashScreen::splashScreen(QWidget* parent)
    : QWidget(parent) {
    logo_ = new QLabel;
    logo_->setObjectName(QStringLiteral("logo"));
    logo_->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(logo_);
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, Qt::white);
    setPalette(page);
    pos::launch(navigate(), "remembered sign-in");
}

void splashScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Without a remembered sign-in the sign-in screen replaces this one before it is ever shown:
    // the logo, still decoding then, is asked for only now.
    if (logo_->pixmap().isNull())
        logo_->setPixmap(pos::logoPixmap());
}

QCoro::Task<> splashScreen::navigate() {
    QPointer<splashScreen> guard(this);
    bool signedIn = false;
    try {
        signedIn = co_await autoSignIn();
    } catch (const std::exception& error) {
        qCWarning(lcSplash) << "remembered sign-in failed:" << error.what();
    }
    if (!guard)
        co_return;
    if (signedIn)
        restartAtHome();
    else
        replaceWithLogin();
}
