#pragma once

#include <QString>
#include <optional>
#include <qcoro/qcorofwd.h>

// Picking pictures for products and categories. Holds nothing.
class Media {
public:
    // One image file chosen by the user, asked for at most 640 by 480 pixels at quality 50; none
    // when the user cancels.
    QCoro::Task<std::optional<QString>> galleryImage();
};
