#include "app/my_app.h"

#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/logo.h"
#include "app/modules/splash/splash_view.h"
#include "app/routes/app_pages.h"
#include "platform/core/freed_memory.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/inspector/inspector.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/palette_sharing_style.h"
#include "platform/ui/route_host.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace {

const QColor kGreen(0x4C, 0xAF, 0x50);

} // namespace

void MyApp::applyTheme() {
    // The splash screen's logo is among pos_core's resources, which a static library registers
    // only by name.
    Q_INIT_RESOURCE(core_assets);
    // The logo decodes on a worker meanwhile; the first screen shows it.
    pos::prepareLogo();
    // Before the palette is set, which a new style would reset.
    QApplication::setStyle(new pos::PaletteSharingStyle);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    pos::prepareInterfaceFonts();
    QFont font(QStringLiteral("cairo"));
    QApplication::setFont(font);
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Highlight, kGreen);
    palette.setColor(QPalette::Link, kGreen);
    QApplication::setPalette(palette);
}

int MyApp::refuseToStart(const QString& refusal) {
    qCritical("%s", qPrintable(refusal));
    QLabel message(refusal);
    message.setWindowTitle(QStringLiteral("Tendro"));
    message.setMargin(24);
    message.show();
    QApplication::exec();
    return 2;
}

MyApp::MyApp(const QString& appTitleSuffix, const QString& inspectorPassword,
             const pos::Clock* overlayClock, QWidget* parent)
    : QWidget(parent) {
    setWindowTitle(QStringLiteral("Tendro - ") + appTitleSuffix);
    resize(1280, 800);

    auto& stack = pos::RouteStack::instance();
    stack.setPages(AppPages::routes());
    stack.setStartPage([]() -> QObject* { return new splashScreen; });

    // A screen left frees what it held as holes among what the others still hold, which the heaps
    // keep: they are handed back to the system once the screens stop changing.
    connect(&stack, &pos::RouteStack::changed, this, &pos::handBackFreedMemoryWhenQuiet);

    routes_ = new pos::RouteHost(stack, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(routes_);
    overlays_ = new pos::OverlayHost(this, overlayClock ? *overlayClock : pos::Clock::system());
    if (!inspectorPassword.isEmpty())
        inspector_ = new pos::Inspector(this, inspectorPassword);

    stack.restart();
}

MyApp::~MyApp() {
    // The controllers go before the window and the application they may refer to.
    pos::RouteStack::instance().clear();
}
