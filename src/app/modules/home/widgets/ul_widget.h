#pragma once

#include <QWidget>

class QLabel;

// A group with a title that opens and closes its content; closed at first.
class ULWidget : public QWidget {
    Q_OBJECT
public:
    ULWidget(const QString& title, QWidget* content, QWidget* parent = nullptr);

    bool expanded() const { return expanded_; }
    void toggle();
    QWidget* titleRow() const { return titleRow_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();

    QWidget* titleRow_;
    QLabel* arrow_;
    QWidget* content_;
    bool expanded_ = false;
};
