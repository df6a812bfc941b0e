#pragma once

#include <QString>
#include <cstdint>
#include <string_view>

namespace reading {

// The text of UTF-8 bytes, shared with an earlier reading of the same bytes on this thread when
// one is still remembered: a list of records repeats its branch's name, its statuses and its
// products' names in every record, and each repeat then costs neither a conversion nor memory
// of its own. Only short texts are remembered, a few hundred at a time.
QString sharedText(std::string_view utf8);
// As sharedText, looking first where `place` says the same field's text was last time, and
// setting it to where this one is: a field of a list's records that keeps its text from record to
// record then costs a comparison of its bytes.
QString sharedText(std::string_view utf8, std::uint16_t& place);

} // namespace reading
