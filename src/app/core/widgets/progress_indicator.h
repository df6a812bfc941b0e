#pragma once

#include <QBasicTimer>
#include <QWidget>

namespace pos {

// A turning green arc that stands for a request still running. It turns only while it is shown.
class ProgressIndicator : public QWidget {
public:
    explicit ProgressIndicator(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QBasicTimer turn_;
    int angle_ = 0;
};

} // namespace pos
