#pragma once

#include "Text.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace evenmarch {

// Positions of names in some list, found by name without regard to case. Open addressing over one
// array: a datafile's thousands of keys cost no allocation each. The names themselves stay in the
// caller's list; keyAt(position) gives the name at a position.
class FoldedIndex {
public:
    template <class KeyAt>
    std::optional<std::size_t> Find(std::string_view name, KeyAt keyAt) const
    {
        return FindHashed(name, Hash(name), keyAt);
    }

    // Adds the position unless an equal name is indexed already; false when one is.
    template <class KeyAt>
    bool Insert(std::string_view name, std::size_t position, KeyAt keyAt)
    {
        const std::size_t hash = Hash(name);
        if (FindHashed(name, hash, keyAt))
            return false;
        if (2 * (used_ + 1) > slots_.size())
            Grow(keyAt);
        Place(hash, position);
        ++used_;
        return true;
    }

private:
    static std::size_t Hash(std::string_view name)
    {
        std::uint64_t hash = 14695981039346656037ull;   // FNV-1a over the folded characters
        for (const char c : name)
            hash = (hash ^ static_cast<unsigned char>(FoldedAscii(c))) * 1099511628211ull;
        return static_cast<std::size_t>(hash ^ (hash >> 32));
    }
    std::size_t Mask() const { return slots_.size() - 1; }

    template <class KeyAt>
    std::optional<std::size_t> FindHashed(std::string_view name, std::size_t hash, KeyAt keyAt) const
    {
        if (slots_.empty())
            return std::nullopt;
        for (std::size_t slot = hash & Mask();; slot = (slot + 1) & Mask()) {
            if (slots_[slot] == 0)
                return std::nullopt;
            const std::string_view held = keyAt(slots_[slot] - 1);
            if (held.size() == name.size() && (held == name || EqualsIgnoreCase(held, name)))
                return slots_[slot] - 1;
        }
    }

    void Place(std::size_t hash, std::size_t position)
    {
        std::size_t slot = hash & Mask();
        while (slots_[slot] != 0)
            slot = (slot + 1) & Mask();
        slots_[slot] = static_cast<std::uint32_t>(position + 1);
    }

    template <class KeyAt>
    void Grow(KeyAt keyAt)
    {
        std::vector<std::uint32_t> old(slots_.empty() ? 16 : 2 * slots_.size(), 0);
        old.swap(slots_);
        for (const std::uint32_t entry : old) {
            if (entry != 0)
                Place(Hash(keyAt(entry - 1)), entry - 1);
        }
    }

    std::vector<std::uint32_t> slots_;   // position + 1; 0 is an empty slot
    std::size_t used_ = 0;
};

} // namespace evenmarch
