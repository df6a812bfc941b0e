#pragma once

#include <QByteArray>
#include <memory>

class QNetworkReply;

namespace pos::http {

// A reply's body taken out of the reply as it arrives, into one buffer sized by the length the
// reply declares, with room after it for the decoder to read past its end: the reply's own buffer
// never holds the whole body, and a long body is never copied again once it has all come.
class ArrivingBody {
public:
    // Starts taking the body out of `reply`, which must outlive this.
    explicit ArrivingBody(QNetworkReply& reply);

    // The whole body, once the reply has finished.
    QByteArray take();

private:
    QNetworkReply& reply_;
    // Shared with the reply's connections, which may outlive this.
    std::shared_ptr<QByteArray> body_;
};

} // namespace pos::http
