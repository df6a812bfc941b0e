#include "platform/ui/wrapped_text.h"

#include "platform/ui/painted_texts.h"

#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <cmath>

namespace pos {

namespace {

// The width a text takes before it wraps, as a plain label would ask for it.
constexpr int kNaturalWidth = 360;

} // namespace

WrappedText::WrappedText(const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    setWordWrap(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WrappedText::setLeadColor(int length, const QColor& color) {
    leadLength_ = length;
    leadColor_ = color;
    update();
}

qreal WrappedText::layOut(QTextLayout& layout, int width) const {
    QTextOption option(QStyle::visualAlignment(layoutDirection(), alignment()));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setText(text());
    layout.setFont(font());
    layout.setTextOption(option);
    const QFontMetricsF metrics(font());
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(qMax(1, width));
        line.setPosition(QPointF(0, height));
        height += metrics.lineSpacing();
    }
    layout.endLayout();
    return height;
}

int WrappedText::heightForWidth(int width) const {
    QTextLayout layout;
    const QMargins margins = contentsMargins();
    return int(std::ceil(layOut(layout, width - margins.left() - margins.right()))) +
           margins.top() + margins.bottom();
}

QSize WrappedText::sizeHint() const {
    const QMargins margins = contentsMargins();
    const int natural = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text()))) + 1 +
                        margins.left() + margins.right();
    const int width = qMin(natural, kNaturalWidth);
    return {width, heightForWidth(width)};
}

QSize WrappedText::minimumSizeHint() const {
    // Any width will do: the text wraps inside words when it must.
    return {fontMetrics().averageCharWidth() * 4, fontMetrics().lineSpacing()};
}

void WrappedText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    QTextLayout layout;
    if (leadLength_ > 0) {
        QTextCharFormat lead;
        lead.setForeground(leadColor_);
        layout.setFormats({{0, leadLength_, lead}});
    }
    layOut(layout, area.width());
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, area.topLeft());
    painted_texts::note(painter,
                        {.text = text(),
                         .shown = text(),
                         .room = area,
                         .font = font(),
                         .alignment = (alignment() & ~Qt::AlignVertical_Mask) | Qt::AlignTop,
                         .wrap = TextWrap::anywhere});
}

} // namespace pos
