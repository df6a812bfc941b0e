#pragma once

#include <QPixmap>
#include <QWidget>

// An image that fills its whole area, cropped evenly where the proportions differ.
class CoverImage : public QWidget {
public:
    explicit CoverImage(const QPixmap& image, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap image_;
};
