/*
 * Formats amounts and builds the small styled widgets that the till's panels share, and steps
 * quantities. The functions keep no state of their own; the widgets they return have no parent, so
 * the caller must place them in a layout or give them one.
 */
#include "app/modules/new_order/widgets/till_parts.h"

#include "app/core/constants/colors.h"
#include "app/core/constants/styles.h"
#include "app/core/widgets/interface_fonts.h"
#include "platform/core/installation_settings.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

// Fixed notation pads and rounds to two places: 12.5 gives "12.50".
QString tillMoney(double amount) {
    return QString::number(amount, 'f', 2);
}

QString tillWithSuffix(const QString& amount) {
    return amount + QLatin1Char(' ') + pos::installationSettings().currencySuffix;
}

QPushButton* tillIconBox(const QString& icon, const QColor& color, std::function<void()> onTap,
                         int size) {
    auto* box = new QPushButton;
    // The box is 4 larger than `size` and the icon 4 smaller: the default 24 gives a 28 pixel box
    // around a 20 pixel icon.
    box->setFixedSize(size + 4, size + 4);
    box->setIcon(pos::materialIcon(icon, color, size - 4));
    box->setIconSize(QSize(size - 4, size - 4));
    box->setCursor(Qt::PointingHandCursor);
    QObject::connect(box, &QPushButton::clicked, box, [onTap = std::move(onTap)] {
        // Calling an empty std::function throws, so a box made without an action ignores its
        // click.
        if (onTap)
            onTap();
    });
    return box;
}

QLabel* tillText(const QString& text, bool bold, const QColor& color) {
    auto* label = new QLabel(text);
    QFont font = (bold ? pos::styles().normalBold : pos::styles().normal).font();
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

// The three colours fill border, background and text in that order. The chosen state uses the main
// colour for both border and background.
QString tillChipStyle(bool chosen) {
    return QStringLiteral("border: 1px solid %1; border-radius: 6px; background: %2; color: %3;")
        .arg(chosen ? pos::mainColor.name() : QStringLiteral("#9E9E9E"),
             chosen ? pos::mainColor.name() : QStringLiteral("#EEEEEE"),
             chosen ? QStringLiteral("white") : QStringLiteral("black"));
}

Number tillStep(const Number& quantity, int by) {
    // Whole and fractional quantities take separate paths so that 2 with `by` -1 gives the integer
    // 1, while 1.5 with `by` 1 gives 2.5. No lower bound is applied here: 1 with `by` -1 gives 0.
    if (quantity.isInteger())
        return Number(quantity.toInteger() + by);
    return Number(quantity.toDouble() + by);
}
