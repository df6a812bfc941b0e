#include "app/core/widgets/drop_down_box.h"

#include "app/core/widgets/focus_mark.h"
#include "platform/ui/painted_texts.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QWheelEvent>
#include <QtMath>

namespace pos {
namespace {

constexpr int kSidePadding = 4;
} // namespace

DropDownBox::DropDownBox(QWidget* parent)
    : QComboBox(parent) {
    // The wheel no longer gives it the focus: a click or Tab does.
    setFocusPolicy(Qt::StrongFocus);
    followKeyboardFocus(this);
}

QString DropDownBox::shownText() const {
    return currentIndex() < 0 ? placeholderText() : currentText();
}

// The edit field's width, and the box's whole height: the text is centred on the ink it really
// has, from the top of its tallest letter to the bottom of its lowest dot, which the face's line
// (taller than the box) would put out of it.
QRectF DropDownBox::textRect() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const QRectF room(field.left() + kSidePadding, 0, field.width() - 2 * kSidePadding, height());
    const QFontMetricsF metrics(font());
    const QString text = shownText();
    // An empty box places its baseline as a text with both a tall letter and a low dot would.
    const QRectF ink =
        metrics.tightBoundingRect(text.trimmed().isEmpty() ? QStringLiteral("لي") : text);
    const qreal baseline = room.center().y() - (ink.top() + ink.bottom()) / 2;
    return {room.left(), baseline - metrics.ascent(), room.width(), metrics.height()};
}

// The style's hints leave no room for the padding the text is drawn with: the widest item (or the
// placeholder) fits the edit field whole, padding and all.
QSize DropDownBox::withWholeTexts(QSize hint) const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    constexpr int kProbeWidth = 1000;
    option.rect = QRect(0, 0, kProbeWidth, hint.height());
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const QFontMetricsF metrics(font());
    qreal widest = metrics.horizontalAdvance(placeholderText());
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
    const int needed = qCeil(widest) + 2 * kSidePadding + (kProbeWidth - field.width());
    return {std::max(hint.width(), needed), hint.height()};
}

QSize DropDownBox::sizeHint() const {
    return withWholeTexts(QComboBox::sizeHint());
}

QSize DropDownBox::minimumSizeHint() const {
    return withWholeTexts(QComboBox::minimumSizeHint());
}

void DropDownBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const bool placeholder = currentIndex() < 0;
    painter.setPen(placeholder
                       ? palette().color(QPalette::PlaceholderText)
                       : palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                         QPalette::ButtonText));
    const QString text = shownText();
    const QRectF room = textRect();
    const QString shown = QFontMetricsF(font()).elidedText(text, Qt::ElideRight, room.width());
    const Qt::Alignment start = QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft);
    painter.drawText(room, int(start | Qt::AlignTop) | Qt::TextSingleLine, shown);
    painted_texts::note(painter, {.text = text,
                                  .shown = shown,
                                  .room = room,
                                  .font = font(),
                                  .alignment = start | Qt::AlignTop,
                                  .bounds = QRectF(rect())});
    if (hasKeyboardFocus(this))
        paintFocusMark(painter, QRectF(rect()), 4);
}

void DropDownBox::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

} // namespace pos
