#pragma once

#include <QLabel>

class QTextLayout;

namespace pos {

// A text of any length that wraps at blanks and, where one word is wider than its line, inside
// the word: it never reaches past its width, and its height follows its width. Read it with
// text() as any label.
class WrappedText : public QLabel {
public:
    explicit WrappedText(const QString& text, QWidget* parent = nullptr);

    // Draws the text's first `length` characters (a caption it starts with) in `color`.
    void setLeadColor(int length, const QColor& color);

    // As the size policy says: on by default.
    bool hasHeightForWidth() const override { return sizePolicy().hasHeightForWidth(); }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the text out in `layout` for `width`; returns the height it takes.
    qreal layOut(QTextLayout& layout, int width) const;

    int leadLength_ = 0;
    QColor leadColor_;
};

} // namespace pos
