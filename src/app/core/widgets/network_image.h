#pragma once

#include "platform/core/images/image_loader.h"

#include <QIcon>
#include <QLabel>
#include <qcoro/qcorotask.h>

namespace pos {

// A picture from the network, shown at a fixed size; the placeholder stands while it loads and
// when it cannot be had.
class NetworkImage : public QLabel {
    Q_OBJECT
public:
    NetworkImage(const QString& address, QSize size, const QIcon& placeholder,
                 ImageLoader& loader = ImageLoader::instance(), QWidget* parent = nullptr);

    bool showsPicture() const { return showsPicture_; }

Q_SIGNALS:
    // The load has ended, with the picture or without it.
    void settled();

private:
    QCoro::Task<> fetch(QString address, ImageLoader& loader);

    QSize size_;
    bool showsPicture_ = false;
};

} // namespace pos
