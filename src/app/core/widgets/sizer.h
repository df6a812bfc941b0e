#pragma once

#include <QWidget>
#include <optional>

namespace pos {

// The gap between the items of rows and columns.
class sizer : public QWidget {
public:
    explicit sizer(std::optional<int> width = std::nullopt,
                   std::optional<int> height = std::nullopt, QWidget* parent = nullptr)
        : QWidget(parent) {
        setFixedSize(width.value_or(10), height.value_or(10));
    }
};

} // namespace pos
