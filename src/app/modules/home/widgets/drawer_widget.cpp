#include "app/modules/home/widgets/drawer_widget.h"

#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/label.h"
#include "app/modules/home/widgets/ul_widget.h"
#include "app/services/auth/sign_out.h"
#include "app/services/navigation/route_openers.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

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
    : EndDrawer(screen) {
    QPushButton* products =
        entry(QStringLiteral("المنتجات"), QStringLiteral("productsEntry"), true);
    connect(products, &QPushButton::clicked, this, [this] {
        closeDrawer();
        openProducts(false);
    });
    pointOfSale_ = new ULWidget(QStringLiteral("نقطة البيع"), products);

    QPushButton* leave = entry(QStringLiteral("تسجيل خروج"), QStringLiteral("signOutEntry"), false);
    connect(leave, &QPushButton::clicked, this, [] { signOut(); });

    auto* entries = new QWidget;
    auto* column = new QVBoxLayout(entries);
    column->setContentsMargins(0, 24, 0, 0);
    column->setSpacing(0);
    column->addWidget(pointOfSale_);
    column->addWidget(leave);
    column->addStretch(1);
    setContent(entries);
}
