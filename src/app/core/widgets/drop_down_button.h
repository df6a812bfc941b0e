#pragma once

#include "app/core/widgets/drop_down_box.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace pos {

// A choice: the value it stands for (absent for placeholders) and the text it shows.
template <typename T> struct DropDownItem {
    std::optional<T> value;
    QString child;
};

// The untyped part of DropDownButtonWidget: a caption over a 28-high box holding the choices.
class DropDownButtonBase : public QWidget {
    Q_OBJECT
public:
    DropDownBox* comboBox() const { return combo_; }
    // The text shown in the box: the chosen item's, or the caption while none is chosen.
    QString shownText() const;

protected:
    DropDownButtonBase(const QString& caption, const QStringList& texts, std::optional<int> width,
                       QWidget* parent);
    void showIndex(int index);
    // The user picked the item at this index.
    virtual void picked(int index) = 0;

private:
    QString caption_;
    DropDownBox* combo_;
    int shown_ = -1;
};

template <typename T> struct DropDownButtonOptions {
    std::optional<T> value{};
    std::vector<DropDownItem<T>> items{};
    std::function<void(const T&)> onChanged{};
    QString caption{};
    std::optional<int> width{};
};

// A captioned drop-down. Picking an item with a value reports it and shows it; picking a
// placeholder reports nothing and keeps what was shown.
template <typename T> class DropDownButtonWidget : public DropDownButtonBase {
public:
    explicit DropDownButtonWidget(DropDownButtonOptions<T> options, QWidget* parent = nullptr)
        : DropDownButtonBase(options.caption, textsOf(options.items), options.width, parent)
        , items_(std::move(options.items))
        , onChanged_(std::move(options.onChanged)) {
        setValue(options.value);
    }

    void setValue(const std::optional<T>& value) {
        int index = -1;
        if (value) {
            for (size_t i = 0; i < items_.size(); ++i) {
                if (items_[i].value == value) {
                    index = int(i);
                    break;
                }
            }
        }
        showIndex(index);
    }

protected:
    void picked(int index) override {
        const auto& item = items_.at(size_t(index));
        if (!item.value)
            return;
        showIndex(index);
        if (onChanged_)
            onChanged_(*item.value);
    }

private:
    static QStringList textsOf(const std::vector<DropDownItem<T>>& items) {
        QStringList texts;
        for (const auto& item : items)
            texts << item.child;
        return texts;
    }

    std::vector<DropDownItem<T>> items_;
    std::function<void(const T&)> onChanged_;
};

} // namespace pos
