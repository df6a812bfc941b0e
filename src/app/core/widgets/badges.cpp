#include "app/core/widgets/badges.h"

#include "app/core/widgets/interface_fonts.h"

namespace pos {
namespace {

void fill(QLabel* box, const QColor& text, int radius, int padding) {
    box->setAlignment(Qt::AlignCenter);
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    box->setStyleSheet(QStringLiteral("QLabel{background:%1;color:%2;border-radius:%3px;"
                                      "padding:2px %4px}")
                           .arg(mainColor.name(), text.name())
                           .arg(radius)
                           .arg(padding));
}

} // namespace

QLabel* orderStatus(const QString& text, QWidget* parent) {
    auto* box = new QLabel(text, parent);
    box->setFont(QFont(labelFontFamily()));
    fill(box, Qt::white, 5, 8);
    return box;
}

badgeWidget::badgeWidget(const TextStyle& style, int height, QWidget* parent)
    : QLabel(QStringLiteral("اضافة"), parent) {
    setFont(style.font());
    fill(this, style.color, 10, 0);
    setFixedSize(56, height);
}

} // namespace pos
