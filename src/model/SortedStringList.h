#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace evenmarch {

// A list of lines kept in case-insensitive order that refuses a line equal, without regard to
// case, to one it already holds. The catalogue's weapon and ability lists are of this kind, and
// positions in them (replace slots) are positions in this order.
class SortedStringList {
public:
    SortedStringList() = default;
    // The lines as if added one by one in this order, sorted once instead of at every line.
    explicit SortedStringList(std::vector<std::string_view> lines);

    // Inserts the line at its sorted place; false when an equal line (ignoring case) is present.
    bool Add(const std::string& line);

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    const std::string& operator[](std::size_t index) const { return lines_[index]; }
    std::vector<std::string>::const_iterator begin() const { return lines_.begin(); }
    std::vector<std::string>::const_iterator end() const { return lines_.end(); }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

} // namespace evenmarch
