#pragma once

#include "platform/core/observable.h"

#include <QWidget>
#include <functional>
#include <vector>

namespace pos {

class CardGrid;

// A back-office list screen under the wide application bar: the button "انشاء", then a progress
// indicator while `isLoading` is set, or the grid of cards.
class CardsScreen : public QWidget {
    Q_OBJECT
public:
    CardsScreen(const Observable<bool>& isLoading, std::function<void()> onCreate,
                QWidget* parent = nullptr);

    CardGrid& grid() const { return *grid_; }
    void setCards(const std::vector<QWidget*>& cards);

private:
    CardGrid* grid_;
};

} // namespace pos
