#include "platform/core/http/one_shot_body.h"

#include <algorithm>
#include <cstring>

namespace pos::http {

OneShotBody::OneShotBody(QByteArray data, QObject* parent)
    : QIODevice(parent)
    , data_(std::move(data)) {
    open(QIODevice::ReadOnly);
}

qint64 OneShotBody::bytesAvailable() const {
    return data_.size() - position_ + QIODevice::bytesAvailable();
}

qint64 OneShotBody::readData(char* out, qint64 maxSize) {
    const qint64 count = std::min(maxSize, qint64(data_.size()) - position_);
    if (count <= 0)
        return -1;
    std::memcpy(out, data_.constData() + position_, size_t(count));
    position_ += count;
    return count;
}

} // namespace pos::http
