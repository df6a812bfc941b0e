#pragma once

#include <QWidget>

class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class SettingController;

// The vendor settings screen: the branch to load, then the form of the record loaded.
class SettingView : public QWidget {
    Q_OBJECT
public:
    SettingView();

private:
    void showBranches();
    void showForm();

    SettingController* controller_;
    // The whole body's indicator until a record has come, then the page.
    QStackedWidget* body_ = nullptr;
    QHBoxLayout* top_ = nullptr;
    QWidget* branchPicker_ = nullptr;
    QScrollArea* scroll_ = nullptr;
};
