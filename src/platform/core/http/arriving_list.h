#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace reading {
class Decoder;
class ListScan;
} // namespace reading

namespace pos::http {

class ListReading;

// A long reply that is one JSON array, read into records while it still arrives: its arrived
// bytes are walked on the pool for the commas between its elements, and each run of some 64 KiB
// of elements is decoded and read on the pool into its places among the records as soon as it
// has come, so that once the last byte is in only the last run is left. Whatever the
// list does not take as a whole (a body that is no array, a run that does not decode or read, a
// body of another length than declared), the reply is decoded and read whole instead, as any other,
// and fails the same way.
class ArrivingList : public std::enable_shared_from_this<ArrivingList> {
public:
    // Whether a reply declaring `length` bytes is long enough to be read so.
    static bool worthFor(qint64 length);

    // For the `length` bytes that `body` is to hold, whose buffer already has room for all of them
    // and the decoder's padding: it must not move while this may read it, unless moving() says
    // so first.
    ArrivingList(std::shared_ptr<const QByteArray> body, std::size_t length,
                 std::shared_ptr<ListReading> reading);
    ~ArrivingList();
    ArrivingList(const ArrivingList&) = delete;
    ArrivingList& operator=(const ArrivingList&) = delete;

    // The body holds `length` bytes now. Called on the thread that fills the body.
    void arrived(std::size_t length);
    // Nothing more is cut or read, and finish() takes nothing. Called on any thread.
    void abandon();
    // The body is about to move: it is abandoned, and `bytes`, the body as it still is, kept for
    // the runs being read until they end. Called on the thread that fills the body.
    void moving(QByteArray bytes);
    // Once the whole body has come, `length` bytes: reads what is left of it into the reading's
    // records. False when the list took none of it, and the body is to be read whole. Called on
    // the pool.
    bool finish(std::size_t length);

private:
    struct Run;
    // A decoder and the buffer a run is copied into, kept from run to run.
    struct RunDecoder;

    void walkArrived();
    // Walks the body up to `end`, cutting runs as they fill. Under walking_.
    void walkTo(std::size_t end);
    // Cuts the run that ends at `end`, holding `count` elements; false when there is no room for
    // them. Under walking_.
    bool cut(std::size_t end, std::size_t count);
    // Reads runs not yet taken until none is left.
    void readWaiting();
    // Whether every run has been read into its records, once none is left to take.
    bool allRead();
    void read(Run& run, RunDecoder& decoder);
    bool abandoned() const { return abandoned_.load(std::memory_order_acquire); }

    const std::shared_ptr<const QByteArray> body_;
    // The body's bytes, where they stay while this reads them.
    const char* const bytes_;
    const std::size_t length_;
    const std::shared_ptr<ListReading> reading_;
    QByteArray kept_;

    std::atomic<std::size_t> arrived_{0};
    std::atomic<bool> abandoned_{false};
    // How far the thread filling the body has asked for a walk.
    std::size_t walkAsked_ = 0;

    std::mutex walking_;
    std::unique_ptr<reading::ListScan> scan_;
    // Where the next run begins, and how many elements come before it.
    std::size_t runBegins_ = 0;
    std::size_t elementsBefore_ = 0;

    std::mutex runsMutex_;
    std::condition_variable runRead_;
    // In list order; a run keeps its place while others are cut after it.
    std::deque<Run> runs_;
    std::size_t runsTaken_ = 0;
    std::size_t runsRead_ = 0;
    std::vector<std::unique_ptr<RunDecoder>> idleDecoders_;
};

} // namespace pos::http
