#pragma once

#include <QFrame>
#include <functional>
#include <optional>

class QLabel;

namespace pos {

struct SearchComponentOptions {
    std::optional<QString> text{};
    QString hint{};
    std::function<void()> onTap{};
};

// A read-only box showing a choice made elsewhere; its list button opens the picker.
class SearchComponent : public QFrame {
    Q_OBJECT
public:
    explicit SearchComponent(const SearchComponentOptions& options = {}, QWidget* parent = nullptr);

    void setText(const std::optional<QString>& text);
    QString shownText() const;

private:
    QString hint_;
    QLabel* shown_;
};

} // namespace pos
