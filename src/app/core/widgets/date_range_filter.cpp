/*
 * Builds the two ends of a date range and keeps their values in from_ and to_. A click on a box
 * opens a dialog as a coroutine; its answer is stored in the end, then the box is redrawn, and
 * last onChanged is called, so a listener that reads from() or to() gets the new value. The search
 * button only hands over the dates held at that moment.
 */
#include "app/core/widgets/date_range_filter.h"

#include "app/core/constants/styles.h"
#include "app/core/functions/dates.h"
#include "app/core/widgets/buttons.h"
#include "app/core/widgets/label.h"
#include "app/core/widgets/time_picker.h"

#include <QBoxLayout>
#include <QPushButton>

namespace pos {
namespace {

constexpr int kBoxHeight = 42;
constexpr int kGap = 10;

// A box that shows its value in black, or its caption in grey while it has none.
void setBoxText(QPushButton* box, const QString& text, bool placeholder) {
    box->setText(text);
    // The colour is part of the sheet, so it is set again with each text.
    box->setStyleSheet(QStringLiteral("QPushButton{background:white;border:1px solid %1;"
                                      "border-radius:5px;padding:0 8px;color:%2}"
                                      "QPushButton:pressed{background:#EEEEEE}")
                           .arg(textFieldBackGround.name(),
                                placeholder ? greyColor.name() : QStringLiteral("black")));
}

QPushButton* framedBox(QWidget* parent) {
    auto* box = new QPushButton(parent);
    box->setFont(styles{}.normal.font());
    box->setFixedHeight(kBoxHeight);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    box->setCursor(Qt::PointingHandCursor);
    return box;
}

} // namespace

// Both ends start from the member options_, since the parameter has been moved from by then. This
// relies on options_ being declared before from_ and to_.
DateRangeFilter::DateRangeFilter(DateRangeFilterOptions options, QWidget* parent, Clock& clock)
    : QWidget(parent)
    , options_(std::move(options))
    , clock_(clock)
    , from_{QStringLiteral("من تاريخ"), options_.from, options_.fromTime,
            OnCancel<QTime>::give(QTime(0, 0))}
    , to_{QStringLiteral("الي تاريخ"), options_.to, options_.toTime, OnCancel<QTime>::now()} {
    const bool across = options_.orientation == Qt::Horizontal;
    // Left to right is mirrored in a right-to-left screen: "من" reads first.
    auto* layout = new QBoxLayout(across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kGap);
    // In a row, everything sits on the bottom edge, so that the search button lines up with the
    // boxes and not with the captions above them.
    layout->addWidget(buildEnd(from_), 1, across ? Qt::AlignBottom : Qt::Alignment());
    layout->addWidget(buildEnd(to_), 1, across ? Qt::AlignBottom : Qt::Alignment());
    if (options_.searchButton) {
        // The namespace is needed because the member searchButton() hides the free function.
        search_ = pos::searchButton([this] {
            if (options_.onSearch)
                options_.onSearch(from_.date, to_.date);
        });
        layout->addWidget(search_, 0, across ? Qt::AlignBottom : Qt::AlignLeading);
    }
}

QWidget* DateRangeFilter::buildEnd(End& end) {
    auto* group = new QWidget(this);
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kGap);
    if (options_.captions)
        column->addWidget(new labelStyle(end.caption, styles{}.smallCustomized(Qt::black)));
    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(kGap / 2);
    end.dateBox = framedBox(group);
    // The lambda keeps a reference to the end, so `end` must be one of the members from_ and to_,
    // not a temporary.
    connect(end.dateBox, &QPushButton::clicked, this, [this, &end] { pickDateOf(end); });
    boxes->addWidget(end.dateBox, 3);
    showDateOf(end);
    // Only an end given a starting time gets a time box. Otherwise timeBox stays null, and
    // showTimeOf() must not be called for it.
    if (end.time) {
        end.timeBox = framedBox(group);
        connect(end.timeBox, &QPushButton::clicked, this, [this, &end] { pickTimeOf(end); });
        boxes->addWidget(end.timeBox, 2);
        showTimeOf(end);
    }
    column->addLayout(boxes);
    return group;
}

void DateRangeFilter::pickDateOf(End& end) {
    // Read at every click, so a screen left open past midnight offers the new day.
    const QDate today = clock_.now().date();
    auto answer = pickDate(
        DatePickOptions::within(options_.span, today, OnCancel<QDateTime>::nothing()), clock_);
    // With `this` as the context, the handler does not run if the filter is destroyed while the
    // dialog is open.
    QCoro::connect(std::move(answer), this, [this, &end](std::optional<QDateTime> picked) {
        end.date = picked ? std::optional(picked->date()) : options_.onCancel.answer(clock_.now());
        showDateOf(end);
        changed();
    });
}

void DateRangeFilter::pickTimeOf(End& end) {
    // The end's own cancel answer goes into the dialog, so the result can be stored as it comes.
    auto answer = pickTime({.onCancel = end.timeCancel}, clock_);
    QCoro::connect(std::move(answer), this, [this, &end](std::optional<QTime> picked) {
        end.time = picked;
        showTimeOf(end);
        changed();
    });
}

void DateRangeFilter::showDateOf(const End& end) {
    if (end.date)
        setBoxText(end.dateBox, getDate(*end.date), false);
    else
        setBoxText(end.dateBox, options_.captions ? QString() : end.caption, true);
}

// A time box always holds a time: a cancel gives one at both ends.
void DateRangeFilter::showTimeOf(const End& end) {
    setBoxText(end.timeBox, shortTime(*end.time), false);
}

void DateRangeFilter::changed() {
    if (options_.onChanged)
        options_.onChanged();
}

} // namespace pos
