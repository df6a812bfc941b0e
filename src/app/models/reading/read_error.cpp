#include "app/models/reading/read_error.h"

namespace reading {

namespace {

std::string describe(const std::string& key, const std::string& problem) {
    return key.empty() ? problem : "\"" + key + "\": " + problem;
}

} // namespace

ReadError::ReadError(std::string key, const std::string& problem)
    : std::runtime_error(describe(key, problem))
    , key_(std::move(key))
    , problem_(problem) {}

ReadError ReadError::within(const std::string& parent) const {
    if (key_.empty())
        return ReadError(parent, problem_);
    const char* joint = key_.front() == '[' ? "" : ".";
    return ReadError(parent + joint + key_, problem_);
}

} // namespace reading
