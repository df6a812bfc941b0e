#pragma once

#include <QByteArray>
#include <memory>

class QNetworkReply;

namespace pos::http {

class ArrivingList;
class ListReading;

// A reply's body taken out of the reply as it arrives, into one buffer sized by the length the
// reply declares, with room after it for the decoder to read past its end: the reply's own buffer
// never holds the whole body, and a long body is never copied again once it has all come. A long
// successful reply the caller reads as a list (`list`) is read in runs as it arrives.
class ArrivingBody {
public:
    // Starts taking the body out of `reply`, which must outlive this.
    explicit ArrivingBody(QNetworkReply& reply, std::shared_ptr<ListReading> list = nullptr);
    // A list still being read is abandoned.
    ~ArrivingBody();
    ArrivingBody(const ArrivingBody&) = delete;
    ArrivingBody& operator=(const ArrivingBody&) = delete;

    // The whole body, once the reply has finished.
    QByteArray take();
    // The list read as the body came; none when it was not read so.
    std::shared_ptr<ArrivingList> list() const;

    // What the reply's connections share with this.
    struct Arrival;

private:
    QNetworkReply& reply_;
    // Shared with the reply's connections, which may outlive this.
    std::shared_ptr<Arrival> arrival_;
};

} // namespace pos::http
