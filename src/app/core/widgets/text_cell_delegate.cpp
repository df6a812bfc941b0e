#include "app/core/widgets/text_cell_delegate.h"

#include <QApplication>
#include <QPainter>

namespace pos {

namespace {

QTextOption cellTextOption(const QStyleOptionViewItem& option) {
    QTextOption textOption;
    textOption.setWrapMode(option.features & QStyleOptionViewItem::WrapText
                               ? QTextOption::WordWrap
                               : QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    return textOption;
}

// The lines of `layout` that fit `area`'s height (at least one), laid out from its top.
int layOutCellLines(QTextLayout& layout, const QRectF& area) {
    int shown = 0;
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        if (shown > 0 && y + line.height() > area.height())
            break;
        line.setPosition(QPointF(0, y));
        y += line.height();
        ++shown;
    }
    layout.endLayout();
    return shown;
}

void drawCellText(QPainter* painter, const QStyleOptionViewItem& option, const QRectF& area,
                  const QList<QTextLayout::FormatRange>& formats) {
    const QTextOption textOption = cellTextOption(option);
    QTextLayout layout(option.text, option.font);
    layout.setTextOption(textOption);
    layout.setFormats(formats);
    const int shown = layOutCellLines(layout, area);
    const QTextLine last = layout.lineAt(shown - 1);
    const qreal height = last.y() + last.height();
    qreal top = area.top();
    if (option.displayAlignment & Qt::AlignVCenter)
        top += std::max<qreal>(0, (area.height() - height) / 2);
    else if (option.displayAlignment & Qt::AlignBottom)
        top += std::max<qreal>(0, area.height() - height);
    const QPointF origin(area.left(), top);
    const QFontMetricsF metrics(option.font);
    for (int i = 0; i < shown; ++i) {
        const QTextLine line = layout.lineAt(i);
        const bool more =
            i + 1 == shown && line.textStart() + line.textLength() < option.text.size();
        if (!more && line.naturalTextWidth() <= area.width()) {
            line.draw(painter, origin);
            continue;
        }
        // Only a cut line is measured again: the rest of the text ends in the elision.
        QString rest = option.text.mid(line.textStart());
        rest.replace(QChar::LineSeparator, QLatin1Char(' '));
        QTextLayout elided(metrics.elidedText(rest, option.textElideMode, area.width()),
                           option.font);
        QTextOption oneLine = textOption;
        oneLine.setWrapMode(QTextOption::NoWrap);
        elided.setTextOption(oneLine);
        elided.beginLayout();
        QTextLine single = elided.createLine();
        single.setLineWidth(area.width());
        single.setPosition(line.position());
        elided.endLayout();
        elided.draw(painter, origin);
    }
}

} // namespace

void TextCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    paintCell(painter, cell);
}

void TextCellDelegate::paintCell(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QList<QTextLayout::FormatRange>& formats) const {
    QStyleOptionViewItem plain = option;
    plain.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, widget);
    if (option.text.isEmpty())
        return;
    // Without its text the style's rect for it costs no measuring; the margins are the style's.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &plain, widget)
                           .adjusted(margin, 0, -margin, 0);
    QPalette::ColorGroup group =
        option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    // The tables' style sheets keep a picked row's text in its usual colour.
    painter->setPen(option.palette.color(group, QPalette::Text));
    drawCellText(painter, option, area, formats);
    painter->restore();
}

} // namespace pos
