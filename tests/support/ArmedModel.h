#pragma once

#include "model/Records.h"

#include <cstdint>
#include <string>
#include <utility>

namespace evenmarch::testing {

// A model line of count models with its weapons and abilities; an empty list is one the line
// does not have.
inline ModelRec ArmedModel(const std::string& name, int count, StringList standard, StringList replace,
    StringList additional, StringList abilities)
{
    ModelRec model;
    model.name = name;
    model.count = static_cast<std::uint8_t>(count);
    const auto optional
        = [](StringList list) { return list.empty() ? OptionalStringList() : OptionalStringList(std::move(list)); };
    model.standardWeapons = optional(std::move(standard));
    model.replaceWeapons = optional(std::move(replace));
    model.additionalWeapons = optional(std::move(additional));
    model.specialAbilities = optional(std::move(abilities));
    return model;
}

} // namespace evenmarch::testing
