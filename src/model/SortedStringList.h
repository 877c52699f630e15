#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace evenmarch {

// A list of lines kept in case-insensitive order that refuses a line equal, without regard to
// case, to one it already holds. The catalogue's weapon and ability lists are of this kind, and
// positions in them (replace slots) are positions in this order.
//
// The lines are views into texts the list shares ownership of: a catalogue's lists point into the
// datafile's text instead of each line being a string of its own, and copies share those texts.
class SortedStringList {
public:
    SortedStringList() = default;
    // The lines as if added one by one in this order, sorted once instead of at every line; they
    // are copied into one text of the list's own.
    explicit SortedStringList(const std::vector<std::string_view>& lines);
    // The same, for lines that are views into text, which the list keeps alive.
    SortedStringList(std::shared_ptr<const std::string> text, std::vector<std::string_view> lines);

    // Inserts the line at its sorted place; false when an equal line (ignoring case) is present.
    bool Add(std::string_view line);

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    std::string_view operator[](std::size_t index) const { return lines_[index]; }
    std::vector<std::string_view>::const_iterator begin() const { return lines_.begin(); }
    std::vector<std::string_view>::const_iterator end() const { return lines_.end(); }
    // The lines as strings of their own, for showing and comparing.
    std::vector<std::string> lines() const { return {lines_.begin(), lines_.end()}; }

private:
    void SortOnce();

    // The texts the lines point into; never changed once shared, so copies may point into them.
    std::vector<std::shared_ptr<const std::string>> texts_;
    std::vector<std::string_view> lines_;
};

} // namespace evenmarch
