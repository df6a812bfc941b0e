#include "platform/core/document/document.h"

#include "platform/core/document/document_font.h"
#include "platform/core/document/page.h"

#include <QTextLayout>
#include <cmath>

namespace pos::document {
namespace {

constexpr qreal kDividerBand = 16;
constexpr qreal kDividerWidth = 1;
constexpr qreal kBoxOutline = 1;
constexpr qreal kBoxRadius = 10;
constexpr qreal kBoxPadding = 5;
constexpr qreal kBoxSpace = 5;
// A line width no text reaches: the text breaks only where it says so.
constexpr qreal kUnlimited = 1e6;

// The direction of the first strong character, so that a Latin line such as the footer keeps
// its trailing "/" at its end; right to left when there is none.
Qt::LayoutDirection directionOf(const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        switch (QChar::direction(c)) {
        case QChar::DirL:
            return Qt::LeftToRight;
        case QChar::DirR:
        case QChar::DirAL:
            return Qt::RightToLeft;
        default:
            break;
        }
    }
    return Qt::RightToLeft;
}

// Absolute alignment: with a right-to-left text, a plain AlignRight would mean its left edge.
Qt::Alignment alignment(Align align) {
    switch (align) {
    case Align::start:
        return Qt::AlignRight | Qt::AlignAbsolute;
    case Align::center:
        return Qt::AlignHCenter;
    case Align::end:
        return Qt::AlignLeft | Qt::AlignAbsolute;
    }
    return Qt::AlignRight | Qt::AlignAbsolute;
}

struct TextLines {
    std::shared_ptr<QTextLayout> layout;
    qreal widest = 0;
    qreal height = 0;
};

// The runs as one text, each in an isolate that takes the direction of its own first strong
// character; a single run needs none.
QString isolated(const QStringList& runs) {
    if (runs.size() == 1)
        return runs.front();
    QString joined;
    for (const QString& run : runs)
        joined += QChar(0x2068) + run + QChar(0x2069);
    return joined;
}

// Lays the runs out in lines `width` wide, breaking them only where they say so unless `wrap`.
TextLines breakLines(const QStringList& runs, qreal size, Align align,
                     Qt::LayoutDirection direction, qreal width, bool wrap) {
    QString lines = isolated(runs);
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    TextLines out;
    out.layout = std::make_shared<QTextLayout>(lines, documentFont(size), &measuringDevice());
    QTextOption option(alignment(align));
    option.setTextDirection(direction);
    option.setUseDesignMetrics(true);
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    out.layout->setTextOption(option);
    out.layout->setCacheEnabled(true);
    out.layout->beginLayout();
    for (QTextLine line = out.layout->createLine(); line.isValid();
         line = out.layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, out.height));
        out.height += line.height();
        out.widest = std::max(out.widest, line.naturalTextWidth());
    }
    out.layout->endLayout();
    return out;
}

class TextElement final : public Element {
public:
    TextElement(QStringList runs, qreal size, Align align)
        : runs_(std::move(runs))
        , size_(size)
        , align_(align)
        , direction_(directionOf(runs_.join(QString())))
        , natural_(breakLines(runs_, size_, align_, direction_, kUnlimited, false).widest) {}

    qreal naturalWidth() const override { return natural_; }
    bool shrinks() const override { return true; }

    qreal place(QPointF origin, qreal width, Page& page) const override {
        // A text given its natural width must not break for a rounding difference.
        const bool wrap = width < natural_ - 0.001;
        TextLines lines = breakLines(runs_, size_, align_, direction_, width, wrap);
        page.texts.push_back({QRectF(origin, QSizeF(width, lines.height)), runs_.join(QString()),
                              size_, align_, direction_, std::move(lines.layout)});
        return lines.height;
    }

private:
    QStringList runs_;
    qreal size_;
    Align align_;
    Qt::LayoutDirection direction_;
    qreal natural_;
};

class GapElement final : public Element {
public:
    GapElement(qreal width, qreal height)
        : width_(width)
        , height_(height) {}

    qreal naturalWidth() const override { return width_; }
    bool fillsWidth() const override { return false; }
    qreal place(QPointF, qreal, Page&) const override { return height_; }

private:
    qreal width_;
    qreal height_;
};

class ExpandedElement final : public Element {
public:
    ExpandedElement(Block child, int flex)
        : child_(std::move(child))
        , flex_(std::max(flex, 1)) {}

    qreal naturalWidth() const override { return child_ ? child_->naturalWidth() : 0; }
    int flex() const override { return flex_; }
    qreal place(QPointF origin, qreal width, Page& page) const override {
        return child_ ? child_->place(origin, width, page) : 0;
    }

private:
    Block child_;
    int flex_;
};

class DividerElement final : public Element {
public:
    qreal naturalWidth() const override { return 0; }
    qreal place(QPointF origin, qreal width, Page& page) const override {
        const qreal y = origin.y() + kDividerBand / 2;
        page.lines.push_back({QLineF(origin.x(), y, origin.x() + width, y), kDividerWidth});
        return kDividerBand;
    }
};

class PictureElement final : public Element {
public:
    PictureElement(QImage image, QSizeF box)
        : image_(std::move(image))
        , box_(box) {}

    qreal naturalWidth() const override { return box_.width(); }
    bool fillsWidth() const override { return false; }
    qreal place(QPointF origin, qreal width, Page& page) const override {
        const QSizeF box(std::min(width, box_.width()), box_.height());
        const QSizeF fitted = QSizeF(image_.size()).scaled(box, Qt::KeepAspectRatio);
        const QPointF corner(origin.x() + (box.width() - fitted.width()) / 2,
                             origin.y() + (box.height() - fitted.height()) / 2);
        page.pictures.push_back({QRectF(corner, fitted), image_});
        return box.height();
    }

private:
    QImage image_;
    QSizeF box_;
};

class RoundedBoxElement final : public Element {
public:
    explicit RoundedBoxElement(Block child)
        : child_(std::move(child)) {}

    qreal naturalWidth() const override { return child_->naturalWidth() + 2 * kBoxPadding; }
    qreal place(QPointF origin, qreal width, Page& page) const override {
        const QPointF inner(origin.x() + kBoxPadding, origin.y() + kBoxSpace + kBoxPadding);
        const qreal content =
            child_->place(inner, std::max<qreal>(width - 2 * kBoxPadding, 0), page);
        const QRectF outline(origin.x(), origin.y() + kBoxSpace, width, content + 2 * kBoxPadding);
        page.frames.push_back({outline, kBoxRadius, kBoxOutline});
        return outline.height() + 2 * kBoxSpace;
    }

private:
    Block child_;
};

} // namespace

Element::~Element() = default;

Block text(const QString& text, qreal size, Align align) {
    return std::make_shared<TextElement>(QStringList{text}, size, align);
}

Block text(const QStringList& runs, qreal size, Align align) {
    return std::make_shared<TextElement>(runs.isEmpty() ? QStringList{QString()} : runs, size,
                                         align);
}

Block gap(qreal width, qreal height) {
    return std::make_shared<GapElement>(width, height);
}

Block flexible(int flex) {
    return std::make_shared<ExpandedElement>(nullptr, flex);
}

Block expanded(Block child, int flex) {
    return std::make_shared<ExpandedElement>(std::move(child), flex);
}

Block divider() {
    return std::make_shared<DividerElement>();
}

Block picture(const QImage& image, QSizeF box) {
    return std::make_shared<PictureElement>(image, box);
}

Block roundedBox(Block child) {
    return std::make_shared<RoundedBoxElement>(std::move(child));
}

Page layOut(const Block& content, qreal width, qreal margin) {
    Page page;
    const qreal height = content->place(QPointF(margin, margin), width - 2 * margin, page);
    // A hair's width over a whole point is a rounding difference, not another point.
    page.size = QSizeF(width, std::ceil(height + 2 * margin - 1e-6));
    return page;
}

} // namespace pos::document
