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

// Positions of names in some list, found by name without regard to case, by open addressing over
// a table of slots whose size is a power of two, at most half of them used. The names themselves
// stay in the caller's list; keyAt(position) gives the name at a position. The table may be part
// of a larger array the caller keeps.
class FoldedTable {
public:
    // The slots a table for this many names takes.
    static std::size_t SlotsFor(std::size_t names)
    {
        std::size_t count = 4;
        while (count < 2 * names)
            count *= 2;
        return count;
    }

    // Equal for names equal without regard to case, so also for equal names. Eight characters at
    // a time with bit 0x20 set in each: a letter's two cases then hash alike (other characters may
    // too, which only costs a comparison). The slot is taken from the low bits, so the last
    // multiplication's high half, which every input bit reaches, gives them: names that differ
    // only in their last characters ("Weapon1", "Weapon2") would otherwise share their low bits
    // and pile up in one run of slots.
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

    // table: count slots (a power of two), zeroed or filled through Insert.
    template <class KeyAt>
    static std::optional<std::size_t> Find(
        const std::uint64_t* table, std::size_t count, std::string_view name, KeyAt keyAt)
    {
        const std::uint32_t hash = Hash(name);
        for (std::size_t slot = hash & (count - 1);; slot = (slot + 1) & (count - 1)) {
            if (table[slot] == 0)
                return std::nullopt;
            if (Holds(table[slot], name, hash, keyAt))
                return PositionIn(table[slot]);
        }
    }

    // Adds the position unless an equal name is indexed already; false when one is. The table
    // must have a free slot.
    template <class KeyAt>
    static bool Insert(
        std::uint64_t* table, std::size_t count, std::string_view name, std::size_t position, KeyAt keyAt)
    {
        const std::uint32_t hash = Hash(name);
        for (std::size_t slot = hash & (count - 1);; slot = (slot + 1) & (count - 1)) {
            if (table[slot] == 0) {
                table[slot] = Entry(hash, position);
                return true;
            }
            if (Holds(table[slot], name, hash, keyAt))
                return false;
        }
    }

    // Puts every entry of one table into a larger one.
    static void Move(const std::vector<std::uint64_t>& from, std::vector<std::uint64_t>& to)
    {
        const std::size_t mask = to.size() - 1;
        for (const std::uint64_t entry : from) {
            if (entry == 0)
                continue;
            std::size_t slot = HashIn(entry) & mask;
            while (to[slot] != 0)
                slot = (slot + 1) & mask;
            to[slot] = entry;
        }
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
        return EqualsIgnoreCase(held, name);
    }
};

} // namespace evenmarch
