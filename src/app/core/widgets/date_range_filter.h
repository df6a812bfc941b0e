#pragma once

#include "app/core/widgets/date_picker.h"
#include "app/core/widgets/picker_cancel.h"
#include "platform/core/clock.h"

#include <QDate>
#include <QTime>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QPushButton;

namespace pos {

struct DateRangeFilterOptions {
    // The dates the boxes start with; an empty box shows its caption.
    std::optional<QDate> from{};
    std::optional<QDate> to{};
    // What the date dialogs offer and open on.
    DaySpan span = DaySpan::pastDays(kDateFilterDays);
    // What a cancelled date dialog leaves in its box: today, or nothing (the box empties).
    OnCancel<QDate> onCancel = OnCancel<QDate>::now();
    // "من تاريخ" and "الي تاريخ" above the boxes; without them only an empty box shows them.
    bool captions = true;
    // A time box beside each date, starting at these times; both open on the current time, and a
    // cancel gives 0:00 at the start and the current time at the end.
    std::optional<QTime> fromTime{};
    std::optional<QTime> toTime{};
    // The filter's own "بحث"; a screen whose search button also reads other filters leaves it
    // out and reads from() and to() itself.
    bool searchButton = true;
    Qt::Orientation orientation = Qt::Horizontal;
    // After every date or time the user picks (or a cancel changes); picking loads nothing.
    std::function<void()> onChanged{};
    // "بحث" hands both dates to the screen.
    std::function<void(std::optional<QDate> from, std::optional<QDate> to)> onSearch{};
};

// The "من" and "إلى" boxes of a list's date range, each opening the date dialog, with an
// optional time box beside each and a "بحث" that hands the range to the screen.
class DateRangeFilter : public QWidget {
    Q_OBJECT
public:
    explicit DateRangeFilter(DateRangeFilterOptions options, QWidget* parent = nullptr,
                             Clock& clock = Clock::system());

    std::optional<QDate> from() const { return from_.date; }
    std::optional<QDate> to() const { return to_.date; }
    std::optional<QTime> fromTime() const { return from_.time; }
    std::optional<QTime> toTime() const { return to_.time; }

    // The boxes as the user sees them, for tests and for screens that place them apart.
    QPushButton* fromBox() const { return from_.dateBox; }
    QPushButton* toBox() const { return to_.dateBox; }
    QPushButton* fromTimeBox() const { return from_.timeBox; }
    QPushButton* toTimeBox() const { return to_.timeBox; }
    QPushButton* searchButton() const { return search_; }

private:
    struct End {
        QString caption;
        std::optional<QDate> date;
        std::optional<QTime> time;
        OnCancel<QTime> timeCancel;
        QPushButton* dateBox = nullptr;
        QPushButton* timeBox = nullptr;
    };

    QWidget* buildEnd(End& end);
    void pickDateOf(End& end);
    void pickTimeOf(End& end);
    void showDateOf(const End& end);
    void showTimeOf(const End& end);
    void changed();

    DateRangeFilterOptions options_;
    Clock& clock_;
    End from_;
    End to_;
    QPushButton* search_ = nullptr;
};

// The boxes of a screen whose own "بحث" also reads other filters: no captions and no search
// button of their own, a cancelled dialog empties its box, and every change hands both dates to
// the controller's setFromDate and setToDate. Named "dateRange".
template <typename Controller>
DateRangeFilter* searchedDates(Controller* controller, std::optional<QDate> from = std::nullopt,
                               std::optional<QDate> to = std::nullopt) {
    auto shown = std::make_shared<DateRangeFilter*>(nullptr);
    auto* filter = new DateRangeFilter({.from = from,
                                        .to = to,
                                        .onCancel = OnCancel<QDate>::nothing(),
                                        .captions = false,
                                        .searchButton = false,
                                        .onChanged = [shown, controller] {
                                            controller->setFromDate((*shown)->from());
                                            controller->setToDate((*shown)->to());
                                        }});
    *shown = filter;
    filter->setObjectName(QStringLiteral("dateRange"));
    return filter;
}

} // namespace pos
