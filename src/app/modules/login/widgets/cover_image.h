#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

// An image that fills its whole area, cropped evenly where the proportions differ. The image is
// asked for when first painted, so one still decoding holds nothing up until it is shown.
class CoverImage : public QWidget {
public:
    explicit CoverImage(std::function<QPixmap()> image, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<QPixmap()> source_;
    QPixmap image_;
};
