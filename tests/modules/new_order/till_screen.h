#pragma once

#include "app/modules/new_order/widgets/pos_view.h"
#include "support/ui/app_window.h"
#include "till_world.h"

#include <QCoreApplication>
#include <QStringList>

class QAbstractButton;
class mealDetails;

namespace till {

// The point-of-sale page in a main window, above a settled till. The window's overlay layer
// takes the sheets and the discount dialog; alerts and confirmations go to the world's record.
class TillScreen {
public:
    explicit TillScreen(QSize size = {1000, 800});
    ~TillScreen();

    // The till opened for `who` and settled, then the page pushed above it.
    PosView& open(const QString& who = QStringLiteral("owner"),
                  const char* config = kRestaurantConfig);

    // The page shown now: its layout is rebuilt as the window crosses the narrow width.
    PosView& view() const;
    NewOrderController& till() const { return *till_; }
    // Shows `meals` and taps the product at `row` in the menu shown now.
    void tapMeal(const std::vector<MealModel>& meals, int row = 0);
    // The options sheet open, or nullptr.
    mealDetails* sheet() const;
    // The visible widget named `name` in the page (or the drawer), of type T.
    // The panels draw a burst of changes once, when it is over: let them first.
    template <class T> T* find(const QString& name, QWidget* root = nullptr) const {
        QCoreApplication::sendPostedEvents();
        for (T* widget : (root ? root : &view())->findChildren<T*>(name))
            if (widget->isVisible())
                return widget;
        return nullptr;
    }
    // Clicks a visible button of the page by its object name.
    bool click(const QString& name, QWidget* root = nullptr) const;
    // The text of a visible label of the page by its object name.
    QString text(const QString& name, QWidget* root = nullptr) const;

    // The burger of the sheet's tests: 50, sizes "صغير" 0 and "كبير" 10, add-on 3 "جبنة" at 5.
    static MealModel burger();

    pos::test::AppWindow app;
    TillWorld world;

private:
    NewOrderController* till_ = nullptr;
};

// An amount as the screens show it, with the currency suffix.
QString suffixed(const char* amount);

} // namespace till
