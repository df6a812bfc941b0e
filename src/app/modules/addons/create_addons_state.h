#pragma once

#include "app/models/menue/meal_parts.h"
#include "platform/core/input_handles.h"
#include "platform/core/observable.h"

#include <QObject>
#include <optional>
#include <qcoro/qcorotask.h>

// The add-on form: a new add-on, or the name and price of one.
class CreateAddonsState : public QObject {
    Q_OBJECT
public:
    explicit CreateAddonsState(std::optional<AddOns> addOn, QObject* parent = nullptr);

    // Sends the add-on once the form passes. Stored: saved(), the success alert, and the
    // add-ons screen reads its list again. Refused or lost: an error alert, the form stays.
    QCoro::Task<> save();

    void setName(const QString& name) { name_ = name; }
    // Only text that reads as a number reaches here.
    void setPrice(const Number& price) { price_ = price; }

    const std::optional<AddOns>& addOn() const { return addOn_; }
    const std::optional<QString>& name() const { return name_; }
    const Number& price() const { return price_; }

    pos::Observable<bool> saving{false};
    pos::FormKey formKey;

Q_SIGNALS:
    void saved();

private:
    std::optional<AddOns> addOn_;
    std::optional<QString> name_;
    Number price_;
};
