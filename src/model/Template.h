#pragma once

#include "TextEncoding.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace evenmarch {

// One label of a report template: a box with its frame, fill, font and text, placed in designer
// pixels of its band. The text is plain text, or a variable's code when isVariable.
struct TemplateLabel {
    std::int32_t top = 0;
    std::int32_t left = 0;
    std::int32_t bottom = 0;
    std::int32_t right = 0;
    std::uint32_t fillColor = 16777215; // red in the lowest byte
    std::uint32_t borderColor = 0;
    std::int32_t borderWidth = 1;
    std::string fontName = "MS Sans Serif";
    bool bold = false;
    bool italic = false;
    std::int32_t fontSize = 10;
    std::uint32_t fontColor = 0;
    std::int32_t textX = 0;
    std::int32_t textY = 0;
    bool centerH = true;
    bool centerV = true;
    std::string text = "Label";
    bool isVariable = false;
    std::int32_t variableIndex = -1;
    std::int32_t level = 0;
    bool everyIteration = false;

    bool operator==(const TemplateLabel& other) const;
};

// The levels of the army list a label is printed with.
namespace level {
inline constexpr std::int32_t kArmy = 0;
inline constexpr std::int32_t kUnit = 1;
inline constexpr std::int32_t kSquad = 2;
inline constexpr std::int32_t kModel = 3;
inline constexpr std::int32_t kWeapon = 4;
inline constexpr std::int32_t kSpecial = 5;
inline constexpr std::int32_t kNotApplicable = -1;
} // namespace level

enum class Band { Header, Body, Footer };

// The template in memory: three bands of labels in drawing order (the last lies in front), the
// page break, the two footer measures the template reader computes, and the defaults for new
// labels.
struct TemplateModel {
    std::vector<TemplateLabel> headerLabels;
    std::vector<TemplateLabel> bodyLabels;
    std::vector<TemplateLabel> footerLabels;
    bool pageBreakOn = false;
    std::int32_t footerSpan = 0;
    std::int32_t footerBottom = 0;
    TemplateLabel defaultLabel;
    // What the bytes of the file it was read from show; none for a new template.
    std::optional<TextEncoding> fileEncoding;

    std::vector<TemplateLabel>& Labels(Band band);
    const std::vector<TemplateLabel>& Labels(Band band) const;

    // Removes every label of the three bands and forgets the file's encoding (a new template);
    // the page break, the footer measures and the defaults stay.
    void ClearTemplate();

    bool operator==(const TemplateModel& other) const;
};

// The 59 variables a label can show, by index: code, the caption of its menu item and its level.
struct VariableInfo {
    const char* code;
    const char* caption;
    std::int32_t level;
};
inline constexpr int kVariableCount = 59;
extern const std::array<VariableInfo, kVariableCount> kVariables;

// The player's notes, appended after the others: code and engine refer to them by these names only.
inline constexpr int kUnitNoteVariable = 57;
inline constexpr int kArmyNoteVariable = 58;

// The level of a variable index; indexes outside the table give the army level.
std::int32_t VariableLevel(int index);

} // namespace evenmarch
