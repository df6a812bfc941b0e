#include "platform/core/document/document.h"
#include "platform/core/document/page.h"

#include <numeric>

// The elements that arrange others: rows, columns and tables.
namespace pos::document {
namespace {

qreal naturalSum(const Blocks& children) {
    return std::accumulate(children.begin(), children.end(), qreal(0),
                           [](qreal sum, const Block& b) { return sum + b->naturalWidth(); });
}

class RowElement final : public Element {
public:
    explicit RowElement(Blocks children)
        : children_(std::move(children)) {}

    qreal naturalWidth() const override { return naturalSum(children_); }

    qreal place(QPointF origin, qreal width, Page& page) const override {
        const std::vector<qreal> widths = childWidths(width);
        qreal right = origin.x() + width;
        qreal height = 0;
        for (size_t i = 0; i < children_.size(); ++i) {
            right -= widths[i];
            height =
                std::max(height, children_[i]->place(QPointF(right, origin.y()), widths[i], page));
        }
        return height;
    }

private:
    // Children take their natural widths; when that is too much, the texts give way in
    // proportion; whatever is left goes to the flexible children by their shares.
    std::vector<qreal> childWidths(qreal width) const {
        qreal taken = 0;
        qreal shrinkable = 0;
        int flexes = 0;
        for (const Block& child : children_) {
            if (child->flex() > 0) {
                flexes += child->flex();
                continue;
            }
            taken += child->naturalWidth();
            if (child->shrinks())
                shrinkable += child->naturalWidth();
        }
        const qreal excess = taken - width;
        const qreal factor =
            excess > 0 && shrinkable > 0 ? std::max<qreal>(0, 1 - excess / shrinkable) : 1;
        const qreal free = std::max<qreal>(0, width - (taken - shrinkable * (1 - factor)));
        std::vector<qreal> widths;
        for (const Block& child : children_) {
            if (child->flex() > 0)
                widths.push_back(free * child->flex() / flexes);
            else
                widths.push_back(child->naturalWidth() * (child->shrinks() ? factor : 1));
        }
        return widths;
    }

    Blocks children_;
};

class ColumnElement final : public Element {
public:
    ColumnElement(Blocks children, Align align)
        : children_(std::move(children))
        , align_(align) {}

    qreal naturalWidth() const override {
        qreal widest = 0;
        for (const Block& child : children_)
            widest = std::max(widest, child->naturalWidth());
        return widest;
    }

    qreal place(QPointF origin, qreal width, Page& page) const override {
        qreal y = origin.y();
        for (const Block& child : children_) {
            const qreal w = child->fillsWidth() ? width : std::min(child->naturalWidth(), width);
            qreal x = origin.x();
            if (align_ == Align::start)
                x += width - w;
            else if (align_ == Align::center)
                x += (width - w) / 2;
            y += child->place(QPointF(x, y), w, page);
        }
        return y - origin.y();
    }

private:
    Blocks children_;
    Align align_;
};

constexpr qreal kTableLine = 0.5;

class TableElement final : public Element {
public:
    explicit TableElement(Table table)
        : table_(std::move(table))
        , columns_(table_.shares.empty() ? widestCells() : table_.shares) {}

    qreal naturalWidth() const override {
        if (!table_.shares.empty())
            return 0;
        return std::accumulate(columns_.begin(), columns_.end(), qreal(0));
    }

    qreal place(QPointF origin, qreal width, Page& page) const override {
        const qreal shares = std::accumulate(columns_.begin(), columns_.end(), qreal(0));
        std::vector<qreal> edges{origin.x()};
        for (qreal share : columns_)
            edges.push_back(edges.back() +
                            (shares > 0 ? width * share / shares : width / qreal(columns_.size())));
        const qreal pad = table_.padding;
        std::vector<qreal> rowEdges{origin.y()};
        for (const Blocks& cells : table_.rows) {
            const qreal top = rowEdges.back();
            qreal tallest = 0;
            for (size_t c = 0; c < cells.size() && c < columns_.size(); ++c) {
                const qreal inner = std::max<qreal>(edges[c + 1] - edges[c] - 2 * pad, 0);
                tallest = std::max(
                    tallest, cells[c]->place(QPointF(edges[c] + pad, top + pad), inner, page));
            }
            rowEdges.push_back(top + tallest + 2 * pad);
        }
        for (qreal y : rowEdges)
            page.lines.push_back({QLineF(edges.front(), y, edges.back(), y), kTableLine});
        for (qreal x : edges)
            page.lines.push_back({QLineF(x, rowEdges.front(), x, rowEdges.back()), kTableLine});
        return rowEdges.back() - rowEdges.front();
    }

private:
    std::vector<qreal> widestCells() const {
        size_t count = 0;
        for (const Blocks& cells : table_.rows)
            count = std::max(count, cells.size());
        std::vector<qreal> widest(count, 0);
        for (const Blocks& cells : table_.rows)
            for (size_t c = 0; c < cells.size(); ++c)
                widest[c] = std::max(widest[c], cells[c]->naturalWidth() + 2 * table_.padding);
        return widest;
    }

    Table table_;
    // Each column's share of the width, from the left.
    std::vector<qreal> columns_;
};

} // namespace

Block row(Blocks children) {
    return std::make_shared<RowElement>(std::move(children));
}

Block column(Blocks children, Align align) {
    return std::make_shared<ColumnElement>(std::move(children), align);
}

Block table(Table table) {
    return std::make_shared<TableElement>(std::move(table));
}

} // namespace pos::document
