/*
 * Builds a unit's model line from a catalogue entry and tells how an edited line departs from that
 * entry. Numbers go through LenientNumber on both sides, so two spellings that read as the same
 * number count as equal.
 */
#include "ModelLines.h"

#include "Text.h"

namespace evenmarch {

ModelRec NewModelLine(const CatalogueEntry& entry, std::uint8_t count)
{
    ModelRec model;
    model.name = entry.name;
    model.count = count;
    model.points = LenientNumber(entry.points);
    model.characteristics = entry.characteristics;
    model.frontArmour = entry.frontArmour;
    model.sideArmour = entry.sideArmour;
    model.rearArmour = entry.rearArmour;
    if (entry.standardWeapons)
        model.standardWeapons.emplace(entry.standardWeapons->begin(), entry.standardWeapons->end());
    // An entry without replacement weapons leaves the optional unset, which differs from an empty
    // list; otherwise only each slot's second field is kept.
    if (entry.replaceWeapons) {
        model.replaceWeapons.emplace();
        for (const std::string_view slot : *entry.replaceWeapons)
            model.replaceWeapons->push_back(ExtractField(slot, 2));
    }
    return model;
}

Deviation CompareNumber(const std::string& value, const std::string& catalogueValue)
{
    const std::int32_t shown = LenientNumber(value);
    const std::int32_t listed = LenientNumber(catalogueValue);
    return shown == listed ? Deviation::Same : shown < listed ? Deviation::Below : Deviation::Above;
}

// Compares text, not numbers: "4+" against a listed "3+" is Above, but "10" against "9" is Below
// because '1' sorts before '9'.
Deviation CompareSave(const std::string& value, const std::string& catalogueValue)
{
    // Ordinal order of the upper-cased characters.
    const auto upper = [](std::string text) {
        for (char& c : text)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        return text;
    };
    const std::string shown = upper(value);
    const std::string listed = upper(catalogueValue);
    return shown == listed ? Deviation::Same : listed < shown ? Deviation::Above : Deviation::Below;
}

// Name, count and weapons are not compared; characteristics must match character for character.
bool DiffersFromEntry(const ModelRec& model, const CatalogueEntry& entry)
{
    return model.points != LenientNumber(entry.points) || model.characteristics != entry.characteristics
        || LenientNumber(model.frontArmour) != LenientNumber(entry.frontArmour)
        || LenientNumber(model.sideArmour) != LenientNumber(entry.sideArmour)
        || LenientNumber(model.rearArmour) != LenientNumber(entry.rearArmour);
}

// Fields count from 1. The result has nine fields, so later ones are dropped, and a field outside
// 1 to 9 replaces nothing.
std::string ReplaceCharacteristic(const std::string& chars, int field, const std::string& value)
{
    std::string rebuilt;
    for (int k = 1; k <= 9; ++k) {
        if (k > 1)
            rebuilt += ',';
        rebuilt += k == field ? value : ExtractField(chars, k);
    }
    return rebuilt;
}

} // namespace evenmarch
