/*
 * Cuts the next line off the text as a view without its LF or CR LF, and moves the position past
 * it.
 */
#include "LineReader.h"

namespace evenmarch {

std::string_view LineReader::ReadLineView()
{
    if (AtEnd())
        return {};
    std::size_t end = text_.find('\n', position_);
    const std::size_t next = end == std::string_view::npos ? text_.size() : end + 1;
    if (end == std::string_view::npos)
        end = text_.size();
    // An empty first line has no byte before its end.
    if (end > position_ && text_[end - 1] == '\r')
        --end;
    const std::string_view line = text_.substr(position_, end - position_);
    position_ = next;
    ++linesRead_;
    return line;
}

} // namespace evenmarch
