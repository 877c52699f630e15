#pragma once

#include <array>
#include <string_view>

namespace evenmarch {

// A template shipped with the program: the name it is chosen by (its file's name in the data
// folder's templates, without ".evr") and the title the printing dialog shows.
struct ShippedTemplate {
    const char* name;
    const char* title;
};

inline constexpr std::array<ShippedTemplate, 3> kShippedTemplates{{
    {"roster", "Roster"},
    {"compact-roster", "Compact roster"},
    {"unit-sheets", "Unit sheets"},
}};

// The shipped template of that name, or nullptr.
inline const ShippedTemplate* FindShippedTemplate(std::string_view name)
{
    for (const ShippedTemplate& shipped : kShippedTemplates) {
        if (name == shipped.name)
            return &shipped;
    }
    return nullptr;
}

} // namespace evenmarch
