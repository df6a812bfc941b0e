#include "app/core/widgets/label.h"

#include "app/core/widgets/interface_fonts.h"
#include "platform/ui/painted_texts.h"

#include <QPainter>
#include <QStyle>
#include <QTextOption>

namespace pos {

TextLabel::TextLabel(const QString& text, TextOverflow overflow, QWidget* parent)
    : QLabel(text, parent)
    , overflow_(overflow) {
    setWordWrap(overflow == TextOverflow::wrap);
}

void TextLabel::setTextColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
    // Inside a styled parent (a button) only a style sheet of its own keeps the colour.
    setStyleSheet(QStringLiteral("color:%1").arg(color.name(QColor::HexArgb)));
}

QSize TextLabel::minimumSizeHint() const {
    if (overflow_ != TextOverflow::ellipsis)
        return QLabel::minimumSizeHint();
    // An eliding line may shrink down to its ellipsis.
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(QChar(0x2026)), metrics.height()};
}

void TextLabel::paintEvent(QPaintEvent* event) {
    if (overflow_ != TextOverflow::ellipsis) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    QTextOption option(QStyle::visualAlignment(layoutDirection(), alignment()));
    option.setWrapMode(QTextOption::NoWrap);
    // A cut Latin text (an e-mail in an Arabic card) ends in its ellipsis on its own right side.
    if (shown != text() && !text().isRightToLeft())
        option.setTextDirection(Qt::LeftToRight);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRectF(area), shown, option);
    painted_texts::note(painter, {.text = text(),
                                  .shown = shown,
                                  .room = area,
                                  .font = font(),
                                  .alignment = alignment(),
                                  .wrap = TextWrap::none});
}

label::label(const QString& text, const LabelOptions& options, QWidget* parent)
    : TextLabel(text, TextOverflow::wrap, parent) {
    // Labels mostly sit in rows and table cells, where a wrapping QLabel asks for odd heights.
    setWordWrap(false);
    QFont f(labelFontFamily());
    if (options.fontSize)
        f.setPointSizeF(*options.fontSize);
    if (options.fontWeight)
        f.setWeight(bundledWeight(f.family(), *options.fontWeight));
    setFont(f);
    if (options.color)
        setTextColor(*options.color);
    if (options.textAlign)
        setAlignment(*options.textAlign);
}

labelStyle::labelStyle(const QString& text, const TextStyle& style,
                       const LabelStyleOptions& options, QWidget* parent)
    : TextLabel(text, options.maxLines == 1 ? TextOverflow::ellipsis : style.overflow, parent) {
    setFont(style.font());
    setTextColor(style.color);
    if (options.textAlign)
        setAlignment(*options.textAlign);
    if (options.maxLines && *options.maxLines > 1 && wordWrap())
        setMaximumHeight(fontMetrics().lineSpacing() * *options.maxLines);
}

} // namespace pos
