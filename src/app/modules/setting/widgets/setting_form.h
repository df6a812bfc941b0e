#pragma once

#include <QWidget>

class SettingController;

namespace pos {
class Form;
}

// The twelve values of the record the settings screen shows, each written into the screen's copy
// as it changes, and "حفظ". It is drawn from the record as it stands when it is made; the screen
// makes a new one whenever a load or a save has ended.
class SettingForm : public QWidget {
    Q_OBJECT
public:
    explicit SettingForm(SettingController& controller, QWidget* parent = nullptr);

private:
    void save();

    SettingController& controller_;
    pos::Form* form_;
};
