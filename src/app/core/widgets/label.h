#pragma once

#include "app/core/constants/styles.h"

#include <QLabel>
#include <optional>

namespace pos {

// A text line that either wraps or, when it does not fit, ends in an ellipsis.
class TextLabel : public QLabel {
public:
    TextLabel(const QString& text, TextOverflow overflow, QWidget* parent = nullptr);

    void setTextColor(const QColor& color);
    TextOverflow overflow() const { return overflow_; }

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TextOverflow overflow_;
};

struct LabelOptions {
    std::optional<QColor> color{};
    std::optional<qreal> fontSize{};
    std::optional<QFont::Weight> fontWeight{};
    std::optional<Qt::Alignment> textAlign{};
};

// Text in the interface's label font; an option left out keeps the font's default.
class label : public TextLabel {
public:
    explicit label(const QString& text, const LabelOptions& options = {},
                   QWidget* parent = nullptr);
};

struct LabelStyleOptions {
    std::optional<Qt::Alignment> textAlign{};
    std::optional<int> maxLines{};
};

// Text in a given style.
class labelStyle : public TextLabel {
public:
    labelStyle(const QString& text, const TextStyle& style, const LabelStyleOptions& options = {},
               QWidget* parent = nullptr);
};

} // namespace pos
