#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace reading {

// Walks a text that should be one JSON array, stretch by stretch as it arrives, and finds where
// its elements end: the commas between them and the bracket that closes it. Strings, their
// escapes and the nesting of arrays and objects are followed exactly from one stretch to the
// next. It does not check that the text is JSON; a decoder reading the text between the places it
// finds does.
class ListScan {
public:
    // Walks the next stretch of the text, which follows the ones walked before.
    void walk(std::string_view stretch);

    // How much of the text has been walked.
    std::size_t walked() const { return walked_; }
    // False once the text shows it is no array: something other than white space before its
    // opening bracket, a bracket or brace closing what was not opened, anything but white space
    // after its closing bracket.
    bool isList() const { return !broken_; }
    // Where the array's first element may begin: just past its opening bracket; 0 before it.
    std::size_t opened() const { return opened_; }
    // The place of the last comma walked between two of the array's own elements; 0 for none.
    std::size_t lastComma() const { return lastComma_; }
    // The place of the bracket closing the array; 0 until it has been walked.
    std::size_t closed() const { return closed_; }
    // How many commas between the array's elements have been walked.
    std::size_t commas() const { return commas_; }

private:
    // Walks the next `length` bytes, at most 64, of the array's inside.
    void walkBlock(const char* bytes, std::size_t length);
    void walkAfterClosing(std::string_view bytes);

    std::size_t walked_ = 0;
    std::size_t opened_ = 0;
    std::size_t lastComma_ = 0;
    std::size_t closed_ = 0;
    std::size_t commas_ = 0;
    // Levels of arrays and objects open, the array itself the first.
    std::size_t depth_ = 0;
    bool broken_ = false;
    bool inString_ = false;
    // The last byte walked was a backslash that escapes the next one.
    bool escapesNext_ = false;
};

} // namespace reading
