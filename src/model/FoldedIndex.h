#pragma once

#include "FoldedTable.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace evenmarch {

// A FoldedTable of its own that grows as names are added.
class FoldedIndex {
public:
    template <class KeyAt> std::optional<std::size_t> Find(std::string_view name, KeyAt keyAt) const
    {
        if (slots_.empty())
            return std::nullopt;
        return FoldedTable::Find(slots_.data(), slots_.size(), name, keyAt);
    }

    // Adds the position unless an equal name is indexed already; false when one is.
    template <class KeyAt> bool Insert(std::string_view name, std::size_t position, KeyAt keyAt)
    {
        if (FoldedTable::SlotsFor(used_ + 1) > slots_.size()) {
            std::vector<std::uint64_t> grown(FoldedTable::SlotsFor(2 * used_ + 1), 0);
            FoldedTable::Move(slots_, grown);
            slots_.swap(grown);
        }
        if (!FoldedTable::Insert(slots_.data(), slots_.size(), name, position, keyAt))
            return false;
        ++used_;
        return true;
    }

private:
    std::vector<std::uint64_t> slots_;
    std::size_t used_ = 0;
};

} // namespace evenmarch
