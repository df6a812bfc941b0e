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
// Where a field's text was found among the shared texts the last time one was read, and how many
// of its texts were found nowhere since one was last found by its hash.
struct TextPlace {
    std::uint16_t place = 0;
    std::uint8_t misses = 0;
};

// As sharedText, looking first where `at` says the same field's text was last time, and setting
// it to where this one is: a field of a list's records that keeps its text from record to record
// then costs a comparison of its bytes. A field whose texts have not come again for a while (a
// product's name, its barcode) has them converted without looking, looking again now and then,
// so that it neither pays for the search nor pushes out the texts that do repeat.
QString sharedText(std::string_view utf8, TextPlace& at);

} // namespace reading
