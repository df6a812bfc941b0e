#include "app/modules/home/widgets/drawer_widget.h"

#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/label.h"
#include "app/modules/home/widgets/ul_widget.h"
#include "app/services/auth/sign_out.h"
#include "app/services/navigation/route_openers.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kPanelWidth = 304;
constexpr int kEntryHeight = 48;

// One line of the drawer: its caption, and at the line's end an arrow when it leads on.
QPushButton* entry(const QString& caption, const QString& name, bool leadsOn) {
    auto* button = new QPushButton;
    button->setObjectName(name);
    button->setAccessibleName(caption);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(kEntryHeight);
    button->setStyleSheet(QStringLiteral("QPushButton{border:none}"
                                         "QPushButton:hover{background:#f2f2f2}"));
    auto* line = new QHBoxLayout(button);
    line->setContentsMargins(16, 0, 16, 0);
    auto* text = new pos::label(caption, {.fontSize = 16});
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(text, 1);
    if (leadsOn) {
        // "Forward" reads towards the line's end, which is the left in a right-to-left window.
        const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
        auto* arrow = new QLabel;
        arrow->setPixmap(pos::materialIcon(rightToLeft ? QStringLiteral("arrow_back")
                                                       : QStringLiteral("arrow_forward"),
                                           Qt::black)
                             .pixmap(24, 24));
        arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(arrow);
    }
    return button;
}

} // namespace

DrawerWidget::DrawerWidget(QWidget* screen)
    : QWidget(screen)
    , panel_(new QWidget(this)) {
    setObjectName(QStringLiteral("drawer"));
    panel_->setObjectName(QStringLiteral("drawerPanel"));
    panel_->setAttribute(Qt::WA_StyledBackground);
    panel_->setStyleSheet(QStringLiteral("#drawerPanel{background:white}"));

    QPushButton* products =
        entry(QStringLiteral("المنتجات"), QStringLiteral("productsEntry"), true);
    connect(products, &QPushButton::clicked, this, [this] {
        closeDrawer();
        openProducts(false);
    });
    pointOfSale_ = new ULWidget(QStringLiteral("نقطة البيع"), products);

    QPushButton* leave = entry(QStringLiteral("تسجيل خروج"), QStringLiteral("signOutEntry"), false);
    connect(leave, &QPushButton::clicked, this, [] { signOut(); });

    auto* column = new QVBoxLayout(panel_);
    column->setContentsMargins(0, 24, 0, 0);
    column->setSpacing(0);
    column->addWidget(pointOfSale_);
    column->addWidget(leave);
    column->addStretch(1);

    screen->installEventFilter(this);
    hide();
}

void DrawerWidget::openDrawer() {
    setGeometry(parentWidget()->rect());
    raise();
    show();
}

void DrawerWidget::closeDrawer() {
    hide();
}

bool DrawerWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void DrawerWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 0x8a));
}

void DrawerWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton &&
        !panel_->geometry().contains(event->position().toPoint()))
        closeDrawer();
}

void DrawerWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placePanel();
}

// The end edge is the left one in a right-to-left screen.
void DrawerWidget::placePanel() {
    const int width = qMin(kPanelWidth, this->width());
    const int x = layoutDirection() == Qt::RightToLeft ? 0 : this->width() - width;
    panel_->setGeometry(x, 0, width, height());
}
