#pragma once

#include "TextEncoding.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace evenmarch {

// One label of a report template: a box with its frame, fill, font and text, placed in designer
// pixels of its band. The text is plain text, or a variable's code when IsVariable.
struct RepRec {
    std::int32_t Top = 0;
    std::int32_t Left = 0;
    std::int32_t Bottom = 0;
    std::int32_t Right = 0;
    std::uint32_t FillColor = 16777215; // red in the lowest byte
    std::uint32_t BorderColor = 0;
    std::int32_t BorderWidth = 1;
    std::string FontName = "MS Sans Serif";
    bool Bold = false;
    bool Italic = false;
    std::int32_t FontSize = 10;
    std::uint32_t FontColor = 0;
    std::int32_t TextX = 0;
    std::int32_t TextY = 0;
    bool CenterH = true;
    bool CenterV = true;
    std::string Text = "Label";
    bool IsVariable = false;
    std::int32_t VariableIndex = -1;
    std::int32_t Level = 0;
    bool EveryIteration = false;

    bool operator==(const RepRec& other) const;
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
    std::vector<RepRec> HeaderLabels;
    std::vector<RepRec> BodyLabels;
    std::vector<RepRec> FooterLabels;
    bool PageBreakOn = false;
    std::int32_t FooterSpan = 0;
    std::int32_t FooterBottom = 0;
    RepRec DefaultLabel;
    // What the bytes of the file it was read from show; none for a new template.
    std::optional<TextEncoding> FileEncoding;

    std::vector<RepRec>& Labels(Band band);
    const std::vector<RepRec>& Labels(Band band) const;

    // Removes every label of the three bands and forgets the file's encoding (a new template);
    // the page break, the footer measures and the defaults stay.
    void ClearTemplate();

    bool operator==(const TemplateModel& other) const;
};

// The 55 variables a label can show, by index: code, the caption of its menu item and its level.
struct VariableInfo {
    const char* code;
    const char* caption;
    std::int32_t level;
};
inline constexpr int kVariableCount = 55;
extern const std::array<VariableInfo, kVariableCount> kVariables;

// The level of a variable index; indexes outside 0 to 54 give the army level.
std::int32_t VariableLevel(int index);

} // namespace evenmarch
