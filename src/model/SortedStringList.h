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
//
// Lines given at once are put in order when the list is first looked at: a race's catalogue holds
// a few lists for each of its troop entries, and a player looks at those of a few.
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

    std::size_t size() const { return Lines().size(); }
    bool empty() const { return lines_.empty(); }
    std::string_view operator[](std::size_t index) const { return Lines()[index]; }
    std::vector<std::string_view>::const_iterator begin() const { return Lines().begin(); }
    std::vector<std::string_view>::const_iterator end() const { return Lines().end(); }
    // The lines as strings of their own, for showing and comparing.
    std::vector<std::string> lines() const { return {begin(), end()}; }

private:
    const std::vector<std::string_view>& Lines() const
    {
        if (!sorted_)
            SortOnce();
        return lines_;
    }
    void SortOnce() const;

    // The texts the lines point into; never changed once shared, so copies may point into them.
    // Lines come in one text, and only lines added one by one have texts of their own.
    std::shared_ptr<const std::string> text_;
    std::vector<std::shared_ptr<const std::string>> addedTexts_;
    // In order, without equal lines, once sorted_.
    mutable std::vector<std::string_view> lines_;
    mutable bool sorted_ = true;
};

} // namespace evenmarch
