#pragma once

#include "Records.h"
#include "ReferenceSheet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace evenmarch {

// Plain text reads well anywhere, in a chat message included; Markdown keeps to headings of three
// levels, bullets and bold, which the common forums and chat programs render alike.
enum class TextStyle { Plain, Markdown };

// The army as a player shares it: the race, the army total (of the points limit, when the army has
// one, and how far over it), the list's note, then each troop type that has units, in display order,
// with each unit and its points, its note, each squad with its models and points, and each model
// line with its count, weapons and abilities. Units in reserve follow apart, under the reserve's
// points, each with its troop type; they count in no other figure.
// Names are shown as the windows show them, so the text is UTF-8 whatever the files' encoding.
std::string ArmyAsText(const std::string& raceName, const std::vector<UnitRec>& units, TextStyle style,
    std::optional<std::int32_t> pointsLimit = std::nullopt, const std::string& listNote = {});

// The name a file of the list as text is proposed under: the list file's own name, without its
// folder, with ".txt" for its extension; the race's name for a list that has no file yet.
std::string ProposedTextFileName(const std::string& listFileName, const std::string& raceName);

// One unit as plain text, with its troop type: what the clipboard holds for a copied unit beside
// its troop file text.
std::string UnitAsText(const UnitRec& unit);

// The reference sheet as it follows the army: the weapons, then the abilities, a table of each in
// Markdown, a line of each name in plain text; nothing for an empty sheet.
std::string ReferenceSheetAsText(const ReferenceSheet& sheet, TextStyle style);

} // namespace evenmarch
