#pragma once

#include <cstddef>

namespace pos {

// Asks the system to back whole 2 MiB stretches of [start, start + length) with huge pages, so
// that writing fresh memory faults once every 2 MiB instead of every 4 KiB. Only advice: memory
// it cannot place so, and a block too short to hold one, stay as they were.
void preferHugePages(void* start, std::size_t length);

} // namespace pos
