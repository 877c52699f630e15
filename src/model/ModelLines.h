#pragma once

#include "Records.h"

#include <cstdint>
#include <string>

namespace evenmarch {

// A new line of count models of a catalogue entry: its points, characteristics, armour and
// standard weapons, and each replace slot holding its default weapon.
ModelRec NewModelLine(const CatalogueEntry& entry, std::uint8_t count);

// How a value shown for a model line stands against its catalogue entry's value.
enum class Deviation { Same, Below, Above };

// Both read as lenient numbers.
Deviation CompareNumber(const std::string& value, const std::string& catalogueValue);

// The save characteristic compares as text without regard to case: "4+" stands above "3+".
Deviation CompareSave(const std::string& value, const std::string& catalogueValue);

// Whether the line's points, characteristics or armour differ from the entry's.
bool DiffersFromEntry(const ModelRec& model, const CatalogueEntry& entry);

// The nine characteristics with field (1 to 9) replaced by value.
std::string ReplaceCharacteristic(const std::string& chars, int field, const std::string& value);

} // namespace evenmarch
