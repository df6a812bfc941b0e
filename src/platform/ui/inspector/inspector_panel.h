#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QStackedLayout;

namespace pos {

// The inspector's pages over the whole window: first the password page, then the dashboard.
class InspectorPanel : public QWidget {
    Q_OBJECT
public:
    InspectorPanel(QWidget* window, QString password);

    bool showsDashboard() const;
    // Checks the typed password: the dashboard when it matches, otherwise an error and a
    // cleared field.
    void submit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* passwordPage();
    QWidget* dashboardPage();

    QWidget* window_;
    QString password_;
    QStackedLayout* pages_;
    QLineEdit* field_ = nullptr;
    QLabel* error_ = nullptr;
};

} // namespace pos
