#include "layout/layout_check.h"

#include "app/core/widgets/selectable_text_delegate.h"
#include "platform/ui/overlay.h"
#include "platform/ui/painted_texts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QStyleOptionToolButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <limits>
#include <optional>

namespace pos::test {

namespace layout_check {

// Painting rounds to whole pixels; less than half of one is no cut.
constexpr qreal kSlack = 0.5;

// A text as it is laid out in its room, in its widget's coordinates.
struct Room {
    QString text{};
    // What was drawn of it, when that is not the whole text.
    QString shown{};
    QRectF room{};
    // Where its glyphs may reach: the room when empty.
    QRectF bounds{};
    QFont font{};
    Qt::Alignment alignment = Qt::AlignCenter;
    TextWrap wrap = TextWrap::none;
    Qt::LayoutDirection direction = Qt::RightToLeft;
    // Rich text, measured as a document.
    bool rich = false;
    // The style or the delegate cuts what does not fit to an ellipsis.
    bool elides = false;
};

QTextOption::WrapMode wrapMode(TextWrap wrap) {
    switch (wrap) {
    case TextWrap::none:
        return QTextOption::NoWrap;
    case TextWrap::atWords:
        return QTextOption::WordWrap;
    case TextWrap::anywhere:
        return QTextOption::WrapAtWordBoundaryOrAnywhere;
    }
    return QTextOption::NoWrap;
}

// Whether a line starting at `start` cuts a word: lines start after a blank, or after a mark that
// stands on its own between words, as the bar after each product's name (" |") does.
bool breaksInsideAWord(const QString& text, int start) {
    if (start <= 0 || text.at(start - 1).isSpace())
        return false;
    const QChar mark = text.at(start - 1);
    const bool standsAlone =
        (mark.isPunct() || mark.isSymbol()) && (start == 1 || text.at(start - 2).isSpace());
    return !standsAlone;
}

// The widest line of `text` laid out in `room`, the rectangle its glyphs cover there, and
// whether a line break fell inside a word.
struct Extent {
    qreal widest = 0;
    QRectF glyphs;
    bool brokenWord = false;
};

Extent measure(const Room& room, const QString& text) {
    QString laid = text;
    laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laid, room.font);
    QTextOption option;
    option.setWrapMode(wrapMode(room.wrap));
    option.setTextDirection(room.direction);
    layout.setTextOption(option);
    struct Line {
        qreal y;
        qreal ascent;
        QString text;
    };
    std::vector<Line> lines;
    Extent extent;
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.wrap == TextWrap::none ? 1e6 : room.room.width());
        line.setPosition(QPointF(0, height));
        extent.widest = std::max(extent.widest, line.naturalTextWidth());
        if (breaksInsideAWord(laid, line.textStart()))
            extent.brokenWord = true;
        lines.push_back({height, line.ascent(), laid.mid(line.textStart(), line.textLength())});
        height += line.height();
    }
    layout.endLayout();
    qreal top = room.room.top();
    if (room.alignment & Qt::AlignBottom)
        top = room.room.bottom() - height;
    else if (room.alignment & Qt::AlignVCenter)
        top = room.room.top() + (room.room.height() - height) / 2;
    const QFontMetricsF metrics(room.font);
    for (const Line& line : lines) {
        const QString drawn = line.text.trimmed();
        if (drawn.isEmpty())
            continue;
        const QRectF box =
            metrics.tightBoundingRect(drawn).translated(0, top + line.y + line.ascent);
        // Marks with no ink (the isolates around a number) take no room.
        if (box.width() <= 0 || box.height() <= 0)
            continue;
        extent.glyphs = extent.glyphs.isNull() ? box : extent.glyphs.united(box);
    }
    return extent;
}

QString px(qreal value) {
    return QString::number(value, 'f', 1);
}

// What is wrong with the text in its room, if anything.
std::optional<QString> misfit(const Room& room) {
    const QString text = room.shown.isNull() ? room.text : room.shown;
    if (text.trimmed().isEmpty())
        return std::nullopt;
    if (!room.shown.isNull() && room.shown != room.text)
        return QStringLiteral("elided to \"%1\"").arg(room.shown);
    const QRectF bounds = room.bounds.isEmpty() ? room.room : room.bounds;
    if (room.rich) {
        QTextDocument document;
        document.setDefaultFont(room.font);
        document.setDocumentMargin(0);
        document.setHtml(text);
        if (room.wrap != TextWrap::none)
            document.setTextWidth(room.room.width());
        if (document.idealWidth() > room.room.width() + kSlack)
            return QStringLiteral("too wide: %1 in %2")
                .arg(px(document.idealWidth()), px(room.room.width()));
        if (document.size().height() > bounds.height() + kSlack)
            return QStringLiteral("too tall: %1 in %2")
                .arg(px(document.size().height()), px(bounds.height()));
        return std::nullopt;
    }
    const Extent extent = measure(room, text);
    if (room.wrap != TextWrap::anywhere && extent.widest > room.room.width() + kSlack)
        return room.elides ? QStringLiteral("elided: %1 in %2")
                                 .arg(px(extent.widest), px(room.room.width()))
                           : QStringLiteral("too wide: %1 in %2")
                                 .arg(px(extent.widest), px(room.room.width()));
    if (room.wrap == TextWrap::atWords && extent.brokenWord)
        return QStringLiteral("broken inside a word");
    if (extent.glyphs.top() < bounds.top() - kSlack ||
        extent.glyphs.bottom() > bounds.bottom() + kSlack)
        return QStringLiteral("too tall: glyphs %1..%2 in %3..%4")
            .arg(px(extent.glyphs.top()), px(extent.glyphs.bottom()), px(bounds.top()),
                 px(bounds.bottom()));
    return std::nullopt;
}

QString withoutMnemonics(QString text) {
    text.replace(QStringLiteral("&&"), QString(QChar(0xE000)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0xE000), QLatin1Char('&'));
    return text;
}

Room labelRoom(const QLabel& label) {
    QRect area = label.contentsRect();
    const int margin = label.margin();
    area.adjust(margin, margin, -margin, -margin);
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    return {.text = label.text(),
            .room = area,
            .bounds = label.rect(),
            .font = label.font(),
            .alignment = label.alignment(),
            .wrap = label.wordWrap() ? TextWrap::atWords : TextWrap::none,
            .direction = label.layoutDirection(),
            .rich = rich};
}

Room buttonRoom(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    if (button.isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (button.menu())
        option.features |= QStyleOptionButton::HasMenu;
    QRect area = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    if (!option.icon.isNull())
        area.setWidth(area.width() - option.iconSize.width() - 4);
    if (button.menu())
        area.setWidth(area.width() - button.style()->pixelMetric(QStyle::PM_MenuButtonIndicator,
                                                                 &option, &button));
    return {.text = withoutMnemonics(button.text()),
            .room = area,
            .bounds = button.rect(),
            .font = button.font(),
            .direction = button.layoutDirection()};
}

Room toolButtonRoom(const QToolButton& button) {
    QStyleOptionToolButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    option.toolButtonStyle = button.toolButtonStyle();
    option.subControls = QStyle::SC_ToolButton;
    option.features =
        button.menu() ? QStyleOptionToolButton::HasMenu : QStyleOptionToolButton::None;
    QStyle* style = button.style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
    QRect area =
        style->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, &button)
            .adjusted(frame, frame, -frame, -frame);
    const bool icon = !option.icon.isNull();
    if (icon && option.toolButtonStyle == Qt::ToolButtonTextBesideIcon)
        area.setWidth(area.width() - option.iconSize.width() - 4);
    if (icon && option.toolButtonStyle == Qt::ToolButtonTextUnderIcon)
        area.setTop(area.top() + option.iconSize.height() + 3);
    return {.text = withoutMnemonics(button.text()),
            .room = area,
            .bounds = button.rect(),
            .font = button.font(),
            .direction = button.layoutDirection()};
}

Room checkRoom(const QAbstractButton& button, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    return {.text = withoutMnemonics(button.text()),
            .room = button.style()->subElementRect(contents, &option, &button),
            .bounds = button.rect(),
            .font = button.font(),
            .alignment = Qt::AlignLeft | Qt::AlignVCenter,
            .direction = button.layoutDirection()};
}

Room comboRoom(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = false;
    option.frame = combo.hasFrame();
    option.currentText = combo.currentText();
    option.currentIcon = combo.itemIcon(combo.currentIndex());
    option.iconSize = combo.iconSize();
    option.subControls = QStyle::SC_All;
    QRect edit = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                               QStyle::SC_ComboBoxEditField, &combo);
    QRect area = edit.adjusted(1, 0, -1, 0);
    if (!option.currentIcon.isNull())
        area.setWidth(area.width() - option.iconSize.width() - 4);
    return {.text = option.currentText,
            .room = area,
            .bounds = edit,
            .font = combo.font(),
            .alignment = Qt::AlignLeft | Qt::AlignVCenter,
            .direction = combo.layoutDirection()};
}

// A line edit's text, or its placeholder while empty; a typed value longer than its box scrolls
// inside it, so only what the box shows by itself must fit its width: a placeholder, or the
// value of a box the user cannot type in.
Room lineEditRoom(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit.isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    const QRect contents = edit.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
                               .marginsRemoved(edit.textMargins());
    const bool placeholder = edit.text().isEmpty();
    const QString text = placeholder                            ? edit.placeholderText()
                         : edit.echoMode() == QLineEdit::Normal ? edit.text()
                                                                : QString();
    // The box's own margins inside its contents, and its line placed as the box places it.
    constexpr int kHorizontalMargin = 2;
    constexpr int kVerticalMargin = 1;
    const QFontMetrics metrics(edit.font());
    const int lineHeight = std::max(metrics.boundingRect(text).height(), metrics.height());
    int top = contents.y() + (contents.height() - lineHeight + 1) / 2;
    if (edit.alignment() & Qt::AlignTop)
        top = contents.y() + kVerticalMargin;
    else if (edit.alignment() & Qt::AlignBottom)
        top = contents.bottom() + 1 - lineHeight - kVerticalMargin;
    const QRect line(contents.x() + kHorizontalMargin, top,
                     contents.width() - 2 * kHorizontalMargin, lineHeight);
    const bool mustFit = placeholder || edit.isReadOnly();
    return {.text = text,
            .room = mustFit ? QRectF(line) : QRectF(line).adjusted(0, 0, 1e6, 0),
            .bounds = contents,
            .font = edit.font(),
            .alignment = Qt::AlignTop | Qt::AlignLeft,
            .direction = edit.layoutDirection(),
            .elides = placeholder};
}

std::vector<Room> headerRooms(const QHeaderView& header) {
    std::vector<Room> rooms;
    const QAbstractItemModel* model = header.model();
    if (!model || header.orientation() != Qt::Horizontal)
        return rooms;
    for (int logical = 0; logical < header.count(); ++logical) {
        if (header.isSectionHidden(logical) || header.sectionSize(logical) <= 0)
            continue;
        QStyleOptionHeader option;
        option.initFrom(&header);
        option.rect = QRect(header.sectionViewportPosition(logical), 0, header.sectionSize(logical),
                            header.height());
        option.section = logical;
        option.text = model->headerData(logical, Qt::Horizontal).toString();
        const QVariant aligned = model->headerData(logical, Qt::Horizontal, Qt::TextAlignmentRole);
        option.textAlignment =
            aligned.isValid() ? Qt::Alignment(aligned.toInt()) : header.defaultAlignment();
        const QRect area = header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header);
        rooms.push_back(
            {.text = option.text,
             .room = area,
             .bounds = option.rect,
             .font = header.font(),
             .alignment = option.textAlignment,
             .wrap = option.textAlignment & Qt::TextWordWrap ? TextWrap::atWords : TextWrap::none,
             .direction = header.layoutDirection()});
    }
    return rooms;
}

// The style's own item drawing, for views that keep the plain delegate.
class PlainItemOption : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::initStyleOption;
};

// A delegate that leaves its cells' drawing to the style: the plain one, and the kit's that
// only adds selecting a cell's text.
bool drawsAsTheStyle(const QAbstractItemDelegate* delegate) {
    return delegate && (delegate->metaObject() == &QStyledItemDelegate::staticMetaObject ||
                        qobject_cast<const SelectableTextDelegate*>(delegate));
}

// The cells that the style draws, but for those whose delegate noted what it drew (`painted`).
std::vector<Room> plainCellRooms(const QAbstractItemView& view, const std::vector<Room>& painted) {
    std::vector<Room> rooms;
    const QAbstractItemModel* model = view.model();
    if (!model)
        return rooms;
    const QRect shown = view.viewport()->rect();
    const PlainItemOption reader;
    const auto* list = qobject_cast<const QListView*>(&view);
    const auto* table = qobject_cast<const QTableView*>(&view);
    for (int row = 0; row < model->rowCount(view.rootIndex()); ++row) {
        for (int column = 0; column < model->columnCount(view.rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view.rootIndex());
            const QRect cell = view.visualRect(index);
            if (cell.isEmpty() || !shown.contains(cell))
                continue;
            auto* delegate = view.itemDelegateForIndex(index);
            const bool noted =
                std::any_of(painted.begin(), painted.end(), [&cell](const Room& room) {
                    return cell.contains(room.room.center().toPoint());
                });
            if (noted || !drawsAsTheStyle(delegate))
                continue;
            QStyleOptionViewItem option;
            option.initFrom(&view);
            option.font = view.font();
            option.widget = &view;
            option.textElideMode = view.textElideMode();
            option.displayAlignment = Qt::AlignLeading | Qt::AlignVCenter;
            option.decorationSize = view.iconSize().isValid() ? view.iconSize() : QSize(16, 16);
            if ((table && table->wordWrap()) || (list && list->wordWrap()))
                option.features |= QStyleOptionViewItem::WrapText;
            if (list && list->viewMode() == QListView::IconMode) {
                option.decorationPosition = QStyleOptionViewItem::Top;
                option.displayAlignment = Qt::AlignCenter;
            }
            option.rect = cell;
            reader.initStyleOption(&option, index);
            QStyle* style = view.style();
            const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
            const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &option, &view)
                                   .adjusted(margin, 0, -margin, 0);
            rooms.push_back({.text = option.text,
                             .room = area,
                             .bounds = cell,
                             .font = option.font,
                             .alignment = option.displayAlignment,
                             .wrap = option.features & QStyleOptionViewItem::WrapText
                                         ? TextWrap::atWords
                                         : TextWrap::none,
                             .direction = option.direction,
                             .elides = true});
        }
    }
    return rooms;
}

const QAbstractItemView* viewOfViewport(const QWidget& widget) {
    const auto* view = qobject_cast<const QAbstractItemView*>(widget.parentWidget());
    return view && view->viewport() == &widget ? view : nullptr;
}

// The texts `widget` shows, in its own coordinates.
std::vector<Room> roomsOf(const QWidget& widget) {
    std::vector<Room> rooms;
    for (const PaintedText& painted : painted_texts::of(&widget))
        rooms.push_back({.text = painted.text,
                         .shown = painted.shown,
                         .room = painted.room,
                         .bounds = painted.bounds,
                         .font = painted.font,
                         .alignment = painted.alignment,
                         .wrap = painted.wrap,
                         .direction = widget.layoutDirection()});
    // A view's cells are drawn by the delegate of their column or row: some note their texts,
    // the others leave the drawing to the style.
    if (const auto* view = viewOfViewport(widget)) {
        const std::vector<Room> plain = plainCellRooms(*view, rooms);
        rooms.insert(rooms.end(), plain.begin(), plain.end());
        return rooms;
    }
    if (!rooms.empty())
        return rooms;
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (!label->text().isEmpty() && label->pixmap().isNull())
            rooms.push_back(labelRoom(*label));
    } else if (const auto* push = qobject_cast<const QPushButton*>(&widget)) {
        if (!push->text().isEmpty())
            rooms.push_back(buttonRoom(*push));
    } else if (const auto* tool = qobject_cast<const QToolButton*>(&widget)) {
        // A face with no icon shows its text whatever its style says.
        const bool iconOnly = tool->toolButtonStyle() == Qt::ToolButtonIconOnly ||
                              tool->toolButtonStyle() == Qt::ToolButtonFollowStyle;
        if (!tool->text().isEmpty() && !(iconOnly && !tool->icon().isNull()))
            rooms.push_back(toolButtonRoom(*tool));
    } else if (const auto* check = qobject_cast<const QCheckBox*>(&widget)) {
        if (!check->text().isEmpty())
            rooms.push_back(checkRoom(*check, QStyle::SE_CheckBoxContents));
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(&widget)) {
        if (!radio->text().isEmpty())
            rooms.push_back(checkRoom(*radio, QStyle::SE_RadioButtonContents));
    } else if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        if (!combo->isEditable())
            rooms.push_back(comboRoom(*combo));
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        rooms.push_back(lineEditRoom(*edit));
    } else if (const auto* header = qobject_cast<const QHeaderView*>(&widget)) {
        rooms = headerRooms(*header);
    }
    return rooms;
}

// The text a widget stands for in a report.
QString textOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return withoutMnemonics(button->text());
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        return combo->currentText();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    return {};
}

bool isViewport(const QWidget& widget) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget.parentWidget());
    return area && area->viewport() == &widget;
}

// Where a widget is seen: the part of it its ancestors leave visible, in window coordinates, and
// the first ancestor that hides part of it without a scroll bar to bring that part in.
struct Sight {
    QRect visible;
    const QWidget* cutBy = nullptr;
    // A panel or form body that scrolls sideways with part of the widget out of its sight: the
    // user has to scroll across to read or reach it.
    const QAbstractScrollArea* sideways = nullptr;
};

// A scrolling panel or form body, not a list or table: a view's rows and columns scroll past its
// edges by their nature.
const QAbstractScrollArea* panelOfViewport(const QWidget& widget) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget.parentWidget());
    if (!area || area->viewport() != &widget || qobject_cast<const QAbstractItemView*>(area))
        return nullptr;
    return area;
}

// A part of a panel's content that is given a least width wider than the panel (a table whose
// columns need it) scrolls sideways on purpose.
bool widerOnPurpose(const QWidget& widget, const QWidget& viewport) {
    for (const QWidget* up = &widget; up && up != &viewport; up = up->parentWidget()) {
        if (up->minimumWidth() > viewport.width())
            return true;
    }
    return false;
}

Sight sightOf(const QWidget& widget) {
    const QWidget* window = widget.window();
    Sight sight{QRect(widget.mapTo(window, QPoint(0, 0)), widget.size())};
    for (const QWidget* child = &widget; child != window; child = child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        const QRect room(parent->mapTo(window, QPoint(0, 0)), parent->size());
        const QRect kept = sight.visible & room;
        if (kept != sight.visible && !sight.cutBy) {
            bool scrolls = false;
            if (isViewport(*parent)) {
                const auto* area = static_cast<const QAbstractScrollArea*>(parent->parentWidget());
                const bool acrossCut = kept.width() < sight.visible.width();
                const bool downCut = kept.height() < sight.visible.height();
                scrolls = (!acrossCut || area->horizontalScrollBar()->isVisible()) &&
                          (!downCut || area->verticalScrollBar()->isVisible());
            }
            if (!scrolls)
                sight.cutBy = parent;
        }
        const QAbstractScrollArea* panel = panelOfViewport(*parent);
        if (panel && !sight.sideways && kept.width() < sight.visible.width() &&
            panel->horizontalScrollBar()->isVisible() && !widerOnPurpose(widget, *parent))
            sight.sideways = panel;
        sight.visible = kept;
    }
    return sight;
}

QString nameOf(const QObject& object) {
    const QString name = object.objectName();
    return name.isEmpty() || name.startsWith(QLatin1String("qt_"))
               ? QString::fromLatin1(object.metaObject()->className())
               : name;
}

QString pathOf(const QWidget& widget, const QWidget& root) {
    QStringList parts{nameOf(widget)};
    for (const QWidget* up = widget.parentWidget(); up && up != &root; up = up->parentWidget()) {
        const QString name = up->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            parts.prepend(name);
    }
    if (&widget != &root)
        parts.prepend(nameOf(root));
    return parts.join(QLatin1Char('/'));
}

bool isElided(const std::optional<QString>& what) {
    return what && what->startsWith(QLatin1String("elided"));
}

bool allowed(const QString& path, const std::vector<ElidingPlace>& eliding) {
    return std::any_of(eliding.begin(), eliding.end(),
                       [&path](const ElidingPlace& place) { return path.endsWith(place.path); });
}

bool laidOutBy(const QLayout& layout, const QWidget& widget) {
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (item->widget() == &widget)
            return true;
        if (item->layout() && laidOutBy(*item->layout(), widget))
            return true;
    }
    return false;
}

// A widget placed by hand over a parent that lays out its other children.
bool floats(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    return !widget.isWindow() && parent && parent->layout() &&
           !laidOutBy(*parent->layout(), widget) && !qobject_cast<const Overlay*>(&widget);
}

// True when `upper` is drawn over `lower`: of their ancestors under the nearest common one, the
// upper's comes later among its siblings.
bool drawnOver(const QWidget& upper, const QWidget& lower) {
    for (const QWidget* a = &upper; a->parentWidget(); a = a->parentWidget()) {
        for (const QWidget* b = &lower; b->parentWidget(); b = b->parentWidget()) {
            if (a->parentWidget() != b->parentWidget())
                continue;
            const QObjectList& siblings = a->parentWidget()->children();
            return siblings.indexOf(const_cast<QWidget*>(a)) >
                   siblings.indexOf(const_cast<QWidget*>(b));
        }
    }
    return false;
}

bool showsText(const QWidget& widget) {
    const std::vector<Room> rooms = roomsOf(widget);
    return std::any_of(rooms.begin(), rooms.end(),
                       [](const Room& room) { return !room.text.trimmed().isEmpty(); });
}

bool isAction(const QWidget& widget) {
    return qobject_cast<const QAbstractButton*>(&widget) && widget.isEnabled();
}

bool related(const QWidget& a, const QWidget& b) {
    return a.isAncestorOf(&b) || b.isAncestorOf(&a) || &a == &b;
}

void readTexts(const QWidget& widget, const QWidget& root, const Sight& sight,
               const std::vector<ElidingPlace>& eliding, std::vector<LayoutFault>& faults) {
    const std::vector<Room> rooms = roomsOf(widget);
    if (rooms.empty())
        return;
    const QRect whole(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
    if (sight.cutBy && sight.visible != whole) {
        faults.push_back({pathOf(widget, root),
                          textOf(widget).isEmpty() ? rooms.front().text : textOf(widget),
                          QStringLiteral("cut by ") + pathOf(*sight.cutBy, root)});
        return;
    }
    const QRect seen = sight.visible.translated(-whole.topLeft());
    const QString path = pathOf(widget, root);
    const auto within = [](const QRect& area, const QRectF& reach) {
        return QRectF(area).adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(reach);
    };
    // A view's cells and sections scroll past its edges; anything else ends at them.
    const bool scrolls = isViewport(widget) || qobject_cast<const QHeaderView*>(&widget);
    for (const Room& room : rooms) {
        const QRectF reach = room.bounds.isEmpty() ? room.room : room.bounds;
        if (!scrolls && !within(widget.rect(), reach)) {
            faults.push_back({path, room.text, QStringLiteral("runs past its widget")});
            continue;
        }
        // A cell or a line scrolled partly out of sight is read once it is scrolled in.
        if (!within(seen, reach))
            continue;
        const std::optional<QString> what = misfit(room);
        if (!what || (isElided(what) && allowed(path, eliding)))
            continue;
        faults.push_back({path, room.text, *what});
    }
}

} // namespace layout_check

using namespace layout_check;

std::vector<LayoutFault> layoutFaults(QWidget* root, const std::vector<ElidingPlace>& eliding) {
    painted_texts::clear();
    // Drawn whole once, so that every widget that paints its own texts has noted them.
    root->window()->grab();
    std::vector<LayoutFault> faults;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    std::vector<std::pair<const QWidget*, Sight>> shown;
    for (const QWidget* widget : widgets) {
        if (!widget->isVisible() || widget->isWindow() != (widget == root && root->isWindow()))
            continue;
        const Sight sight = sightOf(*widget);
        if (sight.sideways && (isAction(*widget) || showsText(*widget))) {
            faults.push_back({pathOf(*widget, *root), textOf(*widget),
                              QStringLiteral("hidden across ") + pathOf(*sight.sideways, *root) +
                                  QStringLiteral(", which scrolls sideways")});
            continue;
        }
        if (sight.visible.isEmpty())
            continue;
        shown.emplace_back(widget, sight);
        readTexts(*widget, *root, sight, eliding, faults);
    }
    // A dialog's last actions (its save and cancel) are whole without a scroll.
    if (qobject_cast<const Overlay*>(root)) {
        int lowest = std::numeric_limits<int>::min();
        for (const auto& [widget, sight] : shown) {
            if (qobject_cast<const QAbstractButton*>(widget))
                lowest = std::max(lowest, widget->mapTo(root, QPoint(0, widget->height())).y());
        }
        for (const auto& [widget, sight] : shown) {
            const auto* button = qobject_cast<const QAbstractButton*>(widget);
            if (button && button->mapTo(root, QPoint(0, button->height())).y() == lowest &&
                sight.visible.size() != button->size())
                faults.push_back({pathOf(*button, *root), textOf(*button),
                                  QStringLiteral("out of sight until scrolled")});
        }
    }
    for (const auto& [upper, upperSight] : shown) {
        if (!floats(*upper))
            continue;
        for (const auto& [lower, lowerSight] : shown) {
            const auto* action = qobject_cast<const QAbstractButton*>(lower);
            if (!action || related(*upper, *action) || !action->isEnabled())
                continue;
            if ((upperSight.visible & lowerSight.visible).isEmpty() || !drawnOver(*upper, *lower))
                continue;
            faults.push_back({pathOf(*upper, *root), textOf(*action),
                              QStringLiteral("covers ") + pathOf(*action, *root)});
        }
    }
    return faults;
}

std::optional<LayoutFault> sizeFault(const QWidget& window, const QSize& asked) {
    if (window.size() == asked)
        return std::nullopt;
    const auto size = [](const QSize& of) {
        return QStringLiteral("%1x%2").arg(of.width()).arg(of.height());
    };
    return LayoutFault{
        nameOf(window),
        {},
        QStringLiteral("held at %1 when asked for %2").arg(size(window.size()), size(asked))};
}

PaintedTextsRecording::PaintedTextsRecording() {
    painted_texts::setRecording(true);
}

PaintedTextsRecording::~PaintedTextsRecording() {
    painted_texts::setRecording(false);
}

QStringList faultLines(const QString& where, const std::vector<LayoutFault>& faults) {
    QStringList lines;
    for (const LayoutFault& fault : faults)
        lines << QStringLiteral("%1 | %2 | \"%3\" | %4")
                     .arg(where, fault.path, fault.text, fault.what);
    return lines;
}

} // namespace pos::test
