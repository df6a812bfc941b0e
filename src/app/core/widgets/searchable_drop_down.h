#pragma once

#include <QFrame>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <vector>

class QListWidget;

namespace pos {

template <typename T> struct SearchableItem {
    T value;
    QString child;
};

class SearchableDropDownSheet;

// The untyped part of SearchableDropDown: the closed box and the sheet it opens.
class SearchableDropDownBase : public QFrame {
    Q_OBJECT
public:
    // Opens the sheet of the choices (a tap on the box or its icon does the same).
    void open();
    // The sheet while it is open.
    SearchableDropDownSheet* sheet() const { return sheet_; }

    // What the sheet lists: the last search's matches, or every item when there are none.
    virtual QStringList shownTexts() const = 0;
    virtual void search(const QString& text) = 0;
    // The user chose the shown item at this index.
    virtual void choose(int index) = 0;

protected:
    explicit SearchableDropDownBase(QWidget* parent);
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointer<SearchableDropDownSheet> sheet_;
};

// The sheet's content: a clear button, the search input and the list.
class SearchableDropDownSheet : public QWidget {
    Q_OBJECT
public:
    explicit SearchableDropDownSheet(SearchableDropDownBase* owner);

    void dismiss();
    void refresh();
    QListWidget* list() const { return list_; }

private:
    QPointer<SearchableDropDownBase> owner_;
    QListWidget* list_;
};

template <typename T> struct SearchableDropDownOptions {
    std::function<void(const T&)> onChanged{};
    std::function<std::vector<SearchableItem<T>>(const QString&)> onSearch{};
    std::vector<SearchableItem<T>> items{};
};

// A choice among many items with a text search. The matches of the last search are kept for
// the life of the component, across openings of its sheet.
template <typename T> class SearchableDropDown : public SearchableDropDownBase {
public:
    explicit SearchableDropDown(SearchableDropDownOptions<T> options, QWidget* parent = nullptr)
        : SearchableDropDownBase(parent)
        , options_(std::move(options)) {}

    QStringList shownTexts() const override {
        QStringList texts;
        for (const auto& item : shown())
            texts << item.child;
        return texts;
    }

    void search(const QString& text) override {
        if (options_.onSearch)
            filtered_ = options_.onSearch(text);
    }

    void choose(int index) override {
        const T value = shown().at(size_t(index)).value;
        if (options_.onChanged)
            options_.onChanged(value);
    }

private:
    const std::vector<SearchableItem<T>>& shown() const {
        return filtered_.empty() ? options_.items : filtered_;
    }

    SearchableDropDownOptions<T> options_;
    std::vector<SearchableItem<T>> filtered_;
};

} // namespace pos
