#include "app/core/widgets/action_cell_delegate.h"

#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/switch_button.h"
#include "platform/ui/painted_texts.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace pos {
namespace {

constexpr int kGap = 8;
constexpr int kIconBox = 36;
constexpr int kIconSize = 20;
constexpr int kTextHeight = 32;
constexpr int kTextPadding = 8;
const QSize kSwitch(46, 26);
const QSize kCheckBox(20, 20);

bool isToggle(const CellPart& part) {
    return part.kind == CellPart::Kind::switchButton || part.kind == CellPart::Kind::checkBox;
}

// A rounded square in the part's colour, filled with a white tick when ticked.
void paintCheckBox(QPainter& painter, const QRect& rect, const QColor& color, bool ticked,
                   bool down) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(color, 2));
    painter.setBrush(ticked ? color : (down ? QColor(0xEE, 0xEE, 0xEE) : QColor(Qt::white)));
    painter.drawRoundedRect(box, 3, 3);
    if (ticked) {
        painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF tick[] = {{box.left() + box.width() * 0.22, box.top() + box.height() * 0.52},
                                {box.left() + box.width() * 0.42, box.top() + box.height() * 0.72},
                                {box.left() + box.width() * 0.78, box.top() + box.height() * 0.30}};
        painter.drawPolyline(tick, 3);
    }
    painter.restore();
}

QString captionOf(const CellPart& part, const QModelIndex& index) {
    return part.text.isEmpty() ? index.data(Qt::DisplayRole).toString() : part.text;
}

QFont buttonFont(QFont font) {
    font.setBold(true);
    return font;
}

} // namespace

ActionCellDelegate::ActionCellDelegate(std::vector<CellPart> parts, QAbstractItemView* table)
    : CellDelegate(table)
    , parts_(std::move(parts))
    , table_(table) {
    icons_.reserve(parts_.size());
    for (const CellPart& part : parts_)
        icons_.push_back(part.kind == CellPart::Kind::iconButton
                             ? materialIcon(part.icon, part.color, kIconSize)
                             : QIcon());
    // Enter reaches the table, not the delegate; a table with actions takes the keyboard.
    table_->installEventFilter(this);
    if (table_->focusPolicy() == Qt::NoFocus)
        table_->setFocusPolicy(Qt::StrongFocus);
}

bool ActionCellDelegate::isShown(const CellPart& part, const QModelIndex& index) const {
    return !part.shownRole || index.data(*part.shownRole).toBool();
}

bool ActionCellDelegate::isEnabled(const CellPart& part, const QModelIndex& index) const {
    return !part.enabledRole || index.data(*part.enabledRole).toBool();
}

QSize ActionCellDelegate::sizeOf(const CellPart& part, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    switch (part.kind) {
    case CellPart::Kind::textButton: {
        const QFontMetrics metrics(buttonFont(option.font));
        return {metrics.horizontalAdvance(captionOf(part, index)) + 2 * kTextPadding, kTextHeight};
    }
    case CellPart::Kind::iconButton:
        return {kIconBox, kIconBox};
    case CellPart::Kind::checkBox:
        return kCheckBox;
    case CellPart::Kind::switchButton:
        break;
    }
    return kSwitch;
}

std::vector<ActionCellDelegate::Placed>
ActionCellDelegate::place(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    std::vector<Placed> placed;
    int total = 0;
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (!isShown(parts_[i], index))
            continue;
        const QSize size = sizeOf(parts_[i], option, index);
        total += (placed.empty() ? 0 : kGap) + size.width();
        placed.push_back({int(i), QRect(QPoint(), size)});
    }
    // Laid out left to right, centred, then mirrored in a right-to-left table so that the first
    // part reads first.
    const QRect cell = option.rect;
    int x = cell.left() + std::max(0, (cell.width() - total) / 2);
    for (Placed& p : placed) {
        const QSize size = p.rect.size();
        const QRect ltr(QPoint(x, cell.top() + (cell.height() - size.height()) / 2), size);
        p.rect = QStyle::visualRect(option.direction, cell, ltr);
        x += size.width() + kGap;
    }
    return placed;
}

void ActionCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    paintBackground(painter, option, index);
    for (const Placed& p : place(option, index))
        paintPart(painter, p.part, p.rect, option, index);
}

void ActionCellDelegate::paintPart(QPainter* painter, int part, const QRect& rect,
                                   const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const CellPart& cellPart = parts_[size_t(part)];
    const bool enabled = isEnabled(cellPart, index);
    const bool down = pressedPart_ == part && pressedIndex_ == index;
    if (cellPart.kind == CellPart::Kind::switchButton) {
        paintSwitch(*painter, rect, index.data(cellPart.valueRole).toBool(), down, enabled,
                    option.direction);
        return;
    }
    if (cellPart.kind == CellPart::Kind::checkBox) {
        paintCheckBox(*painter, rect, cellPart.color, index.data(cellPart.valueRole).toBool(),
                      down);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (!enabled)
        painter->setOpacity(0.5);
    if (cellPart.kind == CellPart::Kind::iconButton) {
        painter->setPen(QPen(cellPart.color, 1));
        painter->setBrush(down ? QColor(0xEE, 0xEE, 0xEE) : QColor(Qt::white));
        painter->drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        const QRect icon(rect.center() - QPoint(kIconSize / 2 - 1, kIconSize / 2 - 1),
                         QSize(kIconSize, kIconSize));
        icons_[size_t(part)].paint(painter, icon);
    } else {
        if (down) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(QColor(0, 0, 0, 30));
            painter->drawRoundedRect(rect, 5, 5);
        }
        painter->setFont(buttonFont(option.font));
        painter->setPen(cellPart.color);
        painted_texts::drawText(*painter, rect, Qt::AlignCenter, captionOf(cellPart, index));
    }
    painter->restore();
}

QSize ActionCellDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    int width = 0;
    int height = 0;
    for (const CellPart& part : parts_) {
        if (!isShown(part, index))
            continue;
        const QSize size = sizeOf(part, option, index);
        width += (width ? kGap : 0) + size.width();
        height = std::max(height, size.height());
    }
    return {width + 2 * kGap, height + kGap};
}

bool ActionCellDelegate::editorEvent(QEvent* event, QAbstractItemModel*,
                                     const QStyleOptionViewItem& option, const QModelIndex& index) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    int under = -1;
    for (const Placed& p : place(option, index)) {
        if (p.rect.contains(mouse->position().toPoint()) &&
            isEnabled(parts_[size_t(p.part)], index))
            under = p.part;
    }
    if (type == QEvent::MouseButtonPress) {
        // The press goes on to the table too, which makes the cell its current one.
        pressedIndex_ = under >= 0 ? QPersistentModelIndex(index) : QPersistentModelIndex();
        pressedPart_ = under;
        table_->viewport()->update(option.rect);
        return false;
    }
    const bool lands = under >= 0 && under == pressedPart_ && pressedIndex_ == index;
    pressedIndex_ = QPersistentModelIndex();
    pressedPart_ = -1;
    table_->viewport()->update(option.rect);
    if (!lands)
        return false;
    press(under, index);
    return true; // a pressed control is not also a click on the row
}

bool ActionCellDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (watched != table_)
        return CellDelegate::eventFilter(watched, event);
    // The table is no editor of this delegate: its own focus and keys go on to it.
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const QModelIndex current = table_->currentIndex();
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !current.isValid() ||
        table_->itemDelegateForIndex(current) != this)
        return false;
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (isShown(parts_[i], current)) {
            if (isEnabled(parts_[i], current))
                press(int(i), current);
            return true;
        }
    }
    return true;
}

void ActionCellDelegate::press(int part, const QModelIndex& index) {
    // Copied: an action may rebuild the table and this delegate with it.
    const CellPart cellPart = parts_[size_t(part)];
    const int row = index.row();
    if (isToggle(cellPart)) {
        if (cellPart.onToggle)
            cellPart.onToggle(row, !index.data(cellPart.valueRole).toBool());
    } else if (cellPart.onPress) {
        cellPart.onPress(row);
    }
}

} // namespace pos
