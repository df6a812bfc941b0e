#pragma once

#include <stdexcept>
#include <string>

namespace reading {

// A reply that breaks a reading rule. The key is the path of the offending value inside the record
// being read ("details[2].quantity"), so the message tells which value was wrong.
class ReadError : public std::runtime_error {
public:
    ReadError(std::string key, const std::string& problem);

    const std::string& key() const { return key_; }
    const std::string& problem() const { return problem_; }

    // The same error seen from the record that holds the failing one under `parent`.
    ReadError within(const std::string& parent) const;

private:
    std::string key_;
    std::string problem_;
};

} // namespace reading
