#pragma once

#include <string_view>

namespace pos {

// How deep a JSON text from outside (a reply, a real-time message) may nest. Our records nest a
// few levels; reading, copying or printing a value recurses once per level, so a hostile text
// nested a hundred thousand deep would overflow the stack. It is refused before it is parsed.
inline constexpr int maxJsonNesting = 64;

// True when no array or object in `text` opens more than `limit` levels deep. Brackets inside
// strings do not count; the text need not be valid JSON (the parser judges that).
bool nestsWithin(std::string_view text, int limit = maxJsonNesting);

} // namespace pos
