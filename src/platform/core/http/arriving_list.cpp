#include "platform/core/http/arriving_list.h"

#include "platform/core/http/list_reading.h"
#include "platform/core/json/json_nesting.h"
#include "platform/core/json/list_scan.h"
#include "platform/core/json/value.h"

#include <QThreadPool>
#include <algorithm>
#include <string>
#include <string_view>

namespace pos::http {
namespace {

// A reply shorter than this is read whole soon enough after its last byte. Lists of one to a few
// mebibytes read in runs left the heaps holding more from screen to screen (every screen opened
// and closed fifty times grew the client by 3 MB, against 1.5 MB read whole); a category of the
// market's products is some 19 MB.
constexpr qint64 kLongList = qint64(8) << 20;
// A run is cut once this much of the list has come after the last: long enough that decoding it
// costs more than handing it to the pool, short enough that the decoder's buffers for it stay in
// the core's cache and under the length the allocator maps on its own, so that no run writes
// fresh memory for them (runs of half a mebibyte took some 1.7 times the decoding time).
constexpr std::size_t kRunBytes = std::size_t(32) << 10;
// The arrived bytes are walked once this much more has come; each walk cuts at most one run.
constexpr std::size_t kWalkBytes = std::size_t(64) << 10;

// The walk goes ahead of the runs queued: a run is only cut once the walk has come past it.
constexpr int kWalkPriority = 1;

} // namespace

struct ArrivingList::Run {
    // The run's elements in the body, without the commas around them, and their places among the
    // records.
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t first = 0;
    std::size_t count = 0;
    bool read = false;
};

struct ArrivingList::RunDecoder {
    reading::Decoder decoder;
    std::string text;
};

bool ArrivingList::worthFor(qint64 length) {
    return length > kLongList;
}

ArrivingList::ArrivingList(std::shared_ptr<const QByteArray> body, std::size_t length,
                           std::shared_ptr<ListReading> reading)
    : body_(std::move(body))
    , bytes_(body_->constData())
    , length_(length)
    , reading_(std::move(reading))
    , scan_(std::make_unique<reading::ListScan>()) {}

ArrivingList::~ArrivingList() = default;

void ArrivingList::arrived(std::size_t length) {
    arrived_.store(length, std::memory_order_release);
    if (length - walkAsked_ < kWalkBytes || abandoned())
        return;
    walkAsked_ = length;
    QThreadPool::globalInstance()->start([list = shared_from_this()] { list->walkArrived(); },
                                         kWalkPriority);
}

void ArrivingList::abandon() {
    abandoned_.store(true, std::memory_order_release);
}

void ArrivingList::moving(QByteArray bytes) {
    abandon();
    kept_ = std::move(bytes);
}

void ArrivingList::walkArrived() {
    // A walk under way goes on to what has come meanwhile; what comes after it, the next walk or
    // finish() takes.
    const std::unique_lock lock(walking_, std::try_to_lock);
    if (lock.owns_lock())
        walkTo(arrived_.load(std::memory_order_acquire));
}

void ArrivingList::walkTo(std::size_t end) {
    while (!abandoned() && scan_->walked() < end) {
        const std::size_t from = scan_->walked();
        // A little at a time, so that each run is cut as soon as it has come.
        const std::size_t to = std::min(end, from + kWalkBytes);
        scan_->walk(std::string_view(bytes_ + from, to - from));
        if (!scan_->isList()) {
            abandon();
            return;
        }
        if (runBegins_ == 0)
            runBegins_ = scan_->opened();
        const std::size_t comma = scan_->lastComma();
        // The elements before the last comma walked are those of the run it ends.
        if (runBegins_ != 0 && scan_->closed() == 0 && comma > runBegins_ &&
            comma - runBegins_ >= kRunBytes && !cut(comma, scan_->commas() - elementsBefore_)) {
            abandon();
            return;
        }
        end = std::max(end, arrived_.load(std::memory_order_acquire));
    }
}

bool ArrivingList::cut(std::size_t end, std::size_t count) {
    // The first run tells how long an element is, and so about how many the body holds.
    if (elementsBefore_ == 0)
        reading_->expect(count * (length_ - runBegins_) / (end - runBegins_) * 3 / 2 + 64);
    if (!reading_->grow(count))
        return false;
    {
        const std::lock_guard lock(runsMutex_);
        runs_.push_back(
            {.begin = runBegins_, .end = end, .first = elementsBefore_, .count = count});
    }
    runBegins_ = end + 1;
    elementsBefore_ += count;
    if (end != scan_->closed())
        QThreadPool::globalInstance()->start([list = shared_from_this()] { list->readWaiting(); });
    return true;
}

void ArrivingList::readWaiting() {
    std::unique_ptr<RunDecoder> decoder;
    std::unique_lock lock(runsMutex_);
    while (runsTaken_ < runs_.size()) {
        Run& run = runs_[runsTaken_++];
        if (!decoder && !idleDecoders_.empty()) {
            decoder = std::move(idleDecoders_.back());
            idleDecoders_.pop_back();
        }
        lock.unlock();
        if (!decoder)
            decoder = std::make_unique<RunDecoder>();
        read(run, *decoder);
        lock.lock();
        ++runsRead_;
        runRead_.notify_all();
    }
    if (decoder)
        idleDecoders_.push_back(std::move(decoder));
}

void ArrivingList::read(Run& run, RunDecoder& decoder) {
    if (abandoned())
        return;
    // The run as an array of its own, with room after it for the decoder to read past its end.
    std::string& text = decoder.text;
    const std::string_view elements(bytes_ + run.begin, run.end - run.begin);
    text.clear();
    text.reserve(elements.size() + 2 + reading::Document::kPadding);
    text += '[';
    text += elements;
    text += ']';
    const std::optional<reading::Value> array =
        decoder.decoder.parseNestedWithin(text, maxJsonNesting, text.capacity() - text.size());
    // The walk counted the elements as the decoder does, unless the run is no array of them.
    if (!array || array->size() != run.count) {
        abandon();
        return;
    }
    try {
        reading_->read(*array, run.first);
        run.read = true;
    } catch (...) {
        abandon();
    }
}

bool ArrivingList::finish(std::size_t length) {
    if (length != length_)
        abandon();
    {
        const std::lock_guard lock(walking_);
        walkTo(length);
        if (scan_->closed() == 0 || runBegins_ == 0 ||
            !cut(scan_->closed(), scan_->commas() - elementsBefore_ + 1))
            abandon();
    }
    readWaiting();
    const bool read = allRead();
    // The decoders' buffers are a few times the longest run: freed here rather than on whichever
    // thread lets the list go last, the window's maybe.
    std::vector<std::unique_ptr<RunDecoder>> decoders;
    {
        const std::lock_guard lock(runsMutex_);
        decoders.swap(idleDecoders_);
    }
    return read;
}

bool ArrivingList::allRead() {
    std::unique_lock lock(runsMutex_);
    runRead_.wait(lock, [this] { return runsRead_ == runsTaken_; });
    if (abandoned())
        return false;
    // The runs cover the array's inside, parted by single commas: each one read as an array, the
    // records are those of one array of all their elements.
    std::size_t begin = scan_->opened();
    for (const Run& run : runs_) {
        if (run.begin != begin || !run.read ||
            bytes_[run.end] != (run.end == scan_->closed() ? ']' : ','))
            return false;
        begin = run.end + 1;
    }
    return true;
}

} // namespace pos::http
