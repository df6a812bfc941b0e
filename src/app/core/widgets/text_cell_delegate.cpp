#include "app/core/widgets/text_cell_delegate.h"

#include "app/core/widgets/text_fit.h"
#include "platform/ui/painted_texts.h"

#include <QApplication>
#include <QCache>
#include <QPainter>
#include <cmath>
#include <optional>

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

// The formats over `formats`' text from `start` on, for a text of `length` made from it.
QList<QTextLayout::FormatRange> formatsFrom(const QList<QTextLayout::FormatRange>& formats,
                                            int start, int length) {
    QList<QTextLayout::FormatRange> moved;
    for (QTextLayout::FormatRange range : formats) {
        const int from = std::max(range.start - start, 0);
        const int to = std::min(range.start + range.length - start, length);
        if (from >= to)
            continue;
        range.start = from;
        range.length = to - from;
        moved.append(range);
    }
    return moved;
}

// A cell's text laid out for one size and look, kept shaped: drawn again, it costs no shaping.
struct LaidOutText {
    QTextLayout whole;
    int shown = 0;
    // The lines drawn cut, each in its elided form.
    std::vector<std::pair<int, std::unique_ptr<QTextLayout>>> cut;
    qreal top = 0;
};

std::unique_ptr<LaidOutText> layOutCellText(const QStyleOptionViewItem& option, const QSizeF& area,
                                            const QList<QTextLayout::FormatRange>& formats) {
    auto text = std::make_unique<LaidOutText>();
    const QTextOption textOption = cellTextOption(option);
    QTextLayout& layout = text->whole;
    layout.setText(option.text);
    layout.setFont(option.font);
    // Kept shaped past the layout, so that drawing the lines does not shape them again.
    layout.setCacheEnabled(true);
    layout.setTextOption(textOption);
    layout.setFormats(formats);
    text->shown = layOutCellLines(layout, QRectF(QPointF(), area));
    const QTextLine last = layout.lineAt(text->shown - 1);
    const qreal height = last.y() + last.height();
    if (option.displayAlignment & Qt::AlignVCenter)
        text->top = std::max<qreal>(0, (area.height() - height) / 2);
    else if (option.displayAlignment & Qt::AlignBottom)
        text->top = std::max<qreal>(0, area.height() - height);
    for (int i = 0; i < text->shown; ++i) {
        const QTextLine line = layout.lineAt(i);
        const bool more =
            i + 1 == text->shown && line.textStart() + line.textLength() < option.text.size();
        if (!more && line.naturalTextWidth() <= area.width())
            continue;
        // Only a cut line is measured again: the rest of the text ends in the elision.
        QString rest = option.text.mid(line.textStart());
        rest.replace(QChar::LineSeparator, QLatin1Char(' '));
        auto elided = std::make_unique<QTextLayout>(
            QFontMetricsF(option.font).elidedText(rest, option.textElideMode, area.width()),
            option.font);
        QTextOption oneLine = textOption;
        oneLine.setWrapMode(QTextOption::NoWrap);
        elided->setTextOption(oneLine);
        elided->setFormats(formatsFrom(formats, line.textStart(), int(elided->text().size())));
        elided->setCacheEnabled(true);
        elided->beginLayout();
        QTextLine single = elided->createLine();
        single.setLineWidth(area.width());
        single.setPosition(line.position());
        elided->endLayout();
        text->cut.emplace_back(i, std::move(elided));
    }
    return text;
}

// What the cell shows of its text: the lines that fit, each cut one in its elided form.
QString shownText(const LaidOutText& text) {
    if (text.cut.empty() && text.shown == text.whole.lineCount())
        return text.whole.text();
    QString shown;
    auto cut = text.cut.begin();
    for (int i = 0; i < text.shown; ++i) {
        if (cut != text.cut.end() && cut->first == i) {
            shown += cut->second->text();
            ++cut;
        } else {
            const QTextLine line = text.whole.lineAt(i);
            shown += text.whole.text().mid(line.textStart(), line.textLength());
        }
    }
    return shown;
}

void drawLaidOutText(QPainter* painter, const LaidOutText& text, const QPointF& at) {
    const QPointF origin(at.x(), at.y() + text.top);
    auto cut = text.cut.begin();
    for (int i = 0; i < text.shown; ++i) {
        if (cut != text.cut.end() && cut->first == i) {
            cut->second->draw(painter, origin);
            ++cut;
        } else {
            text.whole.lineAt(i).draw(painter, origin);
        }
    }
}

// What decides how a cell's text is laid out.
QString laidOutKey(const QStyleOptionViewItem& option, const QSize& area, const QString& fontKey,
                   const QList<QTextLayout::FormatRange>& formats) {
    QString key = option.text;
    key += QChar(0);
    key += QString::number(area.width()) + QLatin1Char(',') + QString::number(area.height()) +
           QLatin1Char(',') + QString::number(int(option.displayAlignment)) + QLatin1Char(',') +
           QString::number(int(option.direction)) + QLatin1Char(',') +
           QString::number(int(option.features & QStyleOptionViewItem::WrapText)) +
           QLatin1Char(',') + QString::number(int(option.textElideMode)) + QLatin1Char(',') +
           fontKey;
    for (const QTextLayout::FormatRange& range : formats)
        key += QLatin1Char(',') + QString::number(range.start) + QLatin1Char(':') +
               QString::number(range.length) + QLatin1Char(':') +
               range.format.foreground().color().name(QColor::HexArgb) + QLatin1Char(':') +
               QString::number(range.format.fontPointSize());
    return key;
}

} // namespace

// The texts of a few screenfuls: a reload's new rows mostly repeat the statuses, types, payment
// states and counters already drawn.
struct TextCellDelegate::LaidOutTexts : QCache<QString, LaidOutText> {
    LaidOutTexts()
        : QCache(400) {}

    // A font's key is slow to make, and a table's cells mostly share one font.
    const QString& fontKey(const QFont& font) {
        if (!lastFont || *lastFont != font) {
            lastFont = font;
            lastFontKey = font.key();
        }
        return lastFontKey;
    }

    std::optional<QFont> lastFont;
    QString lastFontKey;
};

TextCellDelegate::TextCellDelegate(QObject* parent)
    : CellDelegate(parent)
    , laidOut_(std::make_unique<LaidOutTexts>()) {}

TextCellDelegate::~TextCellDelegate() = default;

void TextCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    paintCell(painter, cell, cellFormats(cell));
}

QList<QTextLayout::FormatRange> TextCellDelegate::cellFormats(const QStyleOptionViewItem&) const {
    return {};
}

int TextCellDelegate::leastHeight(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    cell.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget)
                           .adjusted(margin, 0, -margin, 0);
    // Laid out as paintCell lays it out, every line given room.
    QTextLayout layout(text, cell.font);
    layout.setTextOption(cellTextOption(cell));
    layout.setFormats(cellFormats(cell));
    const int lines = layOutCellLines(layout, QRectF(0, 0, area.width(), 1e6));
    const QTextLine last = layout.lineAt(lines - 1);
    return int(std::ceil(last.y() + last.height())) + cell.rect.height() - area.height();
}

int TextCellDelegate::leastWidth(const QStyleOptionViewItem& option, const QModelIndex& index,
                                 int lines) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (cell.text.isEmpty())
        return 0;
    const qreal text =
        leastWidthInLines(measuredWords(cell.text, cell.font, cellFormats(cell)),
                          (cell.features & QStyleOptionViewItem::WrapText) ? lines : 1);
    // What the style and the drawing leave around the text, as paintCell lays it out.
    cell.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget);
    // A pixel over the sum of the words' widths, which the shaped line may round up.
    return int(std::ceil(text)) + 1 + cell.rect.width() - area.width() + 2 * margin;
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
    const QString key = laidOutKey(option, area.size(), laidOut_->fontKey(option.font), formats);
    const LaidOutText* text = laidOut_->object(key);
    if (!text) {
        auto made = layOutCellText(option, area.size(), formats);
        text = made.get();
        laidOut_->insert(key, made.release());
    }
    painter->save();
    // The tables' style sheets keep a picked row's text in its usual colour.
    painter->setPen(option.palette.color(group, QPalette::Text));
    drawLaidOutText(painter, *text, area.topLeft());
    painter->restore();
    if (painted_texts::recording())
        painted_texts::note(*painter, {.text = option.text,
                                       .shown = shownText(*text),
                                       .room = area,
                                       .font = option.font,
                                       .alignment = option.displayAlignment,
                                       .wrap = option.features & QStyleOptionViewItem::WrapText
                                                   ? TextWrap::atWords
                                                   : TextWrap::none,
                                       .bounds = option.rect});
}

} // namespace pos
