#pragma once

#include <array>
#include <string>

namespace evenmarch {

// How one troop type code is shown throughout the program.
struct TroopTypeInfo {
    const char* code; // "HQ"
    int iconIndex; // index into the troop type icon lists
    const char* header; // main window header text, "HEADQUARTERS"
    const char* word; // caption word with its trailing blank, "Headquarter "
    const char* singular; // the same without the blank, "Headquarter"
    const char* plural; // "Headquarters"
};

constexpr int kTroopTypeCount = 5;

// In display order, which is also the default print order.
extern const std::array<TroopTypeInfo, kTroopTypeCount> kTroopTypes;

// The troop type of a code, or nullptr when the code is none of the five (compared exactly).
const TroopTypeInfo* FindTroopType(const std::string& code);

// Position of a code in display order (0 to 4), or -1.
int TroopTypeIndex(const std::string& code);

// The caption word with its trailing blank; empty for an unknown code.
std::string TroopWord(const std::string& code);

// The word without the blank; "Headquarter" for an unknown code, as the troop file message says.
std::string TroopWordWithoutBlank(const std::string& code);

// The icon index; 0 for an unknown code.
int TroopIconIndex(const std::string& code);

} // namespace evenmarch
