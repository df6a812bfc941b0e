#pragma once

#include "app/core/constants/styles.h"

#include <QPushButton>
#include <functional>
#include <optional>

namespace pos {

struct AppButtonOptions {
    QString caption{};
    std::function<void()> onTap{};
    std::optional<QColor> color{};
    std::optional<int> height{};
    std::optional<int> width{};
    std::optional<TextStyle> style{};
    // A Material icon name, drawn white before the caption.
    std::optional<QString> icon{};
};

// The kit's push buttons, which mark a focus the keyboard gave them.
class KitButton : public QPushButton {
protected:
    KitButton(const QString& text, int radius, QWidget* parent);
    void paintEvent(QPaintEvent* event) override;

private:
    int radius_;
};

// The filled, rounded action button.
class appButton : public KitButton {
public:
    explicit appButton(const AppButtonOptions& options, QWidget* parent = nullptr);
};

// The lists' "بحث": a search icon before the caption, 40 high and 112 wide.
appButton* searchButton(std::function<void()> onTap);

struct IconButtonOptions {
    std::function<void()> onTap{};
    QString icon{};
    QColor color = mainColor;
};

// A white 40 by 40 box holding an icon in the border's colour.
class iconButton : public KitButton {
public:
    explicit iconButton(const IconButtonOptions& options, QWidget* parent = nullptr);
};

struct TextButtonOptions {
    QString text{};
    std::function<void()> onPressed{};
    std::optional<TextStyle> style{};
};

// A flat button that is only its text.
class textButton : public KitButton {
public:
    explicit textButton(const TextButtonOptions& options, QWidget* parent = nullptr);
};

} // namespace pos
