#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

// An image that fills its whole area, cropped evenly where the proportions differ. The image is
// asked for when painted, so one still decoding holds nothing up until it is shown, and let go
// when hidden: the sign-in screen stays under the board all day, and its picture is a megabyte.
class CoverImage : public QWidget {
public:
    explicit CoverImage(std::function<QPixmap()> image, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::function<QPixmap()> source_;
    QPixmap image_;
    bool asked_ = false;
};
