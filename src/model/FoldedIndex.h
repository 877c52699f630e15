#pragma once

#include "Text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
        if (slots_.empty())
            return std::nullopt;
        const std::uint32_t hash = Hash(name);
        for (std::size_t slot = hash & Mask();; slot = (slot + 1) & Mask()) {
            if (slots_[slot] == 0)
                return std::nullopt;
            if (Holds(slots_[slot], name, hash, keyAt))
                return PositionIn(slots_[slot]);
        }
    }

    // Adds the position unless an equal name is indexed already; false when one is.
    template <class KeyAt>
    bool Insert(std::string_view name, std::size_t position, KeyAt keyAt)
    {
        if (2 * (used_ + 1) > slots_.size())
            Grow();
        const std::uint32_t hash = Hash(name);
        for (std::size_t slot = hash & Mask();; slot = (slot + 1) & Mask()) {
            if (slots_[slot] == 0) {
                slots_[slot] = Entry(hash, position);
                ++used_;
                return true;
            }
            if (Holds(slots_[slot], name, hash, keyAt))
                return false;
        }
    }

    // Room for this many names without growing.
    void Reserve(std::size_t names)
    {
        std::size_t wanted = 16;
        while (wanted < 2 * names)
            wanted *= 2;
        while (slots_.size() < wanted)
            Grow();
    }

private:
    // A slot keeps the name's hash beside its position + 1, so growing needs no name again and a
    // probe looks at a name only when the hashes agree. 0 is an empty slot.
    static std::uint64_t Entry(std::uint32_t hash, std::size_t position)
    {
        return (std::uint64_t{hash} << 32) | static_cast<std::uint32_t>(position + 1);
    }
    static std::uint32_t HashIn(std::uint64_t entry) { return static_cast<std::uint32_t>(entry >> 32); }
    static std::size_t PositionIn(std::uint64_t entry) { return static_cast<std::uint32_t>(entry) - 1u; }

    template <class KeyAt>
    static bool Holds(std::uint64_t entry, std::string_view name, std::uint32_t hash, KeyAt keyAt)
    {
        if (HashIn(entry) != hash)
            return false;
        const std::string_view held = keyAt(PositionIn(entry));
        return held.size() == name.size() && (held == name || EqualsIgnoreCase(held, name));
    }

    // Eight characters at a time with bit 0x20 set in each: a letter's two cases then hash alike
    // (other characters may too, which only costs a comparison). The slot is taken from the low
    // bits, so the last multiplication's high half, which every input bit reaches, gives them:
    // names that differ only in their last characters ("Weapon1", "Weapon2") would otherwise
    // share their low bits and pile up in one run of slots.
    static std::uint32_t Hash(std::string_view name)
    {
        constexpr std::uint64_t kCaseBits = 0x2020202020202020ull;
        constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
        std::uint64_t hash = name.size() * kMultiplier;
        for (std::size_t at = 0; at < name.size(); at += sizeof(std::uint64_t)) {
            // The last few bytes are gathered in a register: copied to memory piecemeal and read
            // back whole, they would wait for the copies to land.
            std::uint64_t word = 0;
            if (name.size() - at >= sizeof word) {
                std::memcpy(&word, name.data() + at, sizeof word);
            } else {
                for (std::size_t k = at; k < name.size(); ++k)
                    word |= std::uint64_t{static_cast<unsigned char>(name[k])} << (8 * (k - at));
            }
            hash = (hash ^ (word | kCaseBits)) * kMultiplier;
            hash ^= hash >> 29;
        }
        return static_cast<std::uint32_t>((hash * kMultiplier) >> 32);
    }
    std::size_t Mask() const { return slots_.size() - 1; }

    void Grow()
    {
        std::vector<std::uint64_t> old(slots_.empty() ? 16 : 2 * slots_.size(), 0);
        old.swap(slots_);
        for (const std::uint64_t entry : old) {
            if (entry == 0)
                continue;
            std::size_t slot = HashIn(entry) & Mask();
            while (slots_[slot] != 0)
                slot = (slot + 1) & Mask();
            slots_[slot] = entry;
        }
    }

    std::vector<std::uint64_t> slots_;
    std::size_t used_ = 0;
};

} // namespace evenmarch
