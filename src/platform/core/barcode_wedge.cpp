#include "platform/core/barcode_wedge.h"

namespace pos {

BarcodeWedge::BarcodeWedge(Clock& clock, std::chrono::milliseconds gap)
    : clock_(clock)
    , gap_(gap) {}

bool BarcodeWedge::continuesRun() const {
    return !code_.isEmpty() && last_.msecsTo(clock_.now()) <= gap_.count();
}

void BarcodeWedge::character(const QString& text) {
    if (!continuesRun())
        code_.clear();
    code_ += text;
    last_ = clock_.now();
}

bool BarcodeWedge::wouldEndCode() const {
    return continuesRun() && code_.size() >= minimumCodeLength;
}

std::optional<QString> BarcodeWedge::enter() {
    std::optional<QString> code;
    if (wouldEndCode())
        code = code_;
    reset();
    return code;
}

void BarcodeWedge::reset() {
    code_.clear();
}

} // namespace pos
