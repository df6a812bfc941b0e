#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace pos {

class InspectorPanel;

// The HTTP traffic inspector of the main window: a long press anywhere opens its password page,
// the right password its dashboard. It is an overlay of the window, not a route.
class Inspector : public QObject {
    Q_OBJECT
public:
    Inspector(QWidget* window, QString password);
    ~Inspector() override;

    // How long a press must be held; the default suits a finger or a mouse.
    void setHoldInterval(int milliseconds) { hold_.setInterval(milliseconds); }
    bool isOpen() const;
    InspectorPanel* panel() const;
    void open();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QString password_;
    QTimer hold_;
    QPoint pressedAt_;
    QPointer<InspectorPanel> panel_;
};

} // namespace pos
