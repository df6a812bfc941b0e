#include "app/core/widgets/badges.h"

#include "app/core/widgets/interface_fonts.h"

namespace pos {
namespace {

void fill(QLabel* box, const QColor& text, int radius) {
    box->setAlignment(Qt::AlignCenter);
    box->setStyleSheet(QStringLiteral("QLabel{background:%1;color:%2;border-radius:%3px;"
                                      "padding:2px 8px}")
                           .arg(mainColor.name(), text.name())
                           .arg(radius));
}

} // namespace

QLabel* orderStatus(const QString& text, QWidget* parent) {
    auto* box = new QLabel(text, parent);
    box->setFont(QFont(labelFontFamily()));
    fill(box, Qt::white, 5);
    return box;
}

badgeWidget::badgeWidget(const TextStyle& style, int height, QWidget* parent)
    : QLabel(QStringLiteral("اضافة"), parent) {
    setFont(style.font());
    fill(this, style.color, 10);
    setFixedSize(56, height);
}

} // namespace pos
