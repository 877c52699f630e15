#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace evenmarch {

// Reads a file's text line by line. Lines end with CR LF or LF; past the end every line read is
// empty, so a reader waiting for a marker stops at the end instead of running on.
class LineReader {
public:
    explicit LineReader(std::string_view text)
        : text_(text)
    {
    }

    std::string ReadLine() { return std::string(ReadLineView()); }
    // The same line as a view into the text, for lines that are only looked at.
    std::string_view ReadLineView();
    bool AtEnd() const { return position_ >= text_.size(); }
    // Where the next line starts in the text.
    std::size_t Position() const { return position_; }
    // The number of the line last read, counted from 1; 0 before the first.
    std::size_t LineNumber() const { return linesRead_; }
    // Whether nothing but empty lines is left.
    bool OnlyEmptyLinesLeft() const { return text_.find_first_not_of("\r\n", position_) == std::string_view::npos; }

private:
    std::string_view text_;
    std::size_t position_ = 0;
    std::size_t linesRead_ = 0;
};

} // namespace evenmarch
