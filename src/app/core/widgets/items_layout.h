#pragma once

#include <QLayout>
#include <vector>

namespace pos {

// The list of items a custom layout arranges, in the order they were added; the layout owns
// them.
class ItemsLayout : public QLayout {
public:
    using QLayout::QLayout;
    ~ItemsLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

protected:
    const std::vector<QLayoutItem*>& items() const { return items_; }

private:
    std::vector<QLayoutItem*> items_;
};

// Removes every item of a layout, deleting the widgets they held: a list shown anew.
void clearLayout(QLayout* layout);

} // namespace pos
