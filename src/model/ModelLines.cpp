#include "ModelLines.h"

#include "Text.h"

namespace evenmarch {

ModelRec NewModelLine(const AllModelRec& entry, std::uint8_t count)
{
    ModelRec model;
    model.Name = entry.Name;
    model.Count = count;
    model.Points = LenientNumber(entry.Points);
    model.Chars = entry.Chars;
    model.FrontArmour = entry.FrontArmour;
    model.SideArmour = entry.SideArmour;
    model.RearArmour = entry.RearArmour;
    if (entry.StandardWeapons)
        model.StandardWeapons.emplace(entry.StandardWeapons->begin(), entry.StandardWeapons->end());
    if (entry.ReplaceWeapons) {
        model.ReplaceWeapons.emplace();
        for (const std::string_view slot : *entry.ReplaceWeapons)
            model.ReplaceWeapons->push_back(ExtractField(slot, 2));
    }
    return model;
}

Deviation CompareNumber(const std::string& value, const std::string& catalogueValue)
{
    const std::int32_t shown = LenientNumber(value);
    const std::int32_t listed = LenientNumber(catalogueValue);
    return shown == listed ? Deviation::Same : shown < listed ? Deviation::Below : Deviation::Above;
}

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

bool DiffersFromEntry(const ModelRec& model, const AllModelRec& entry)
{
    return model.Points != LenientNumber(entry.Points) || model.Chars != entry.Chars
        || LenientNumber(model.FrontArmour) != LenientNumber(entry.FrontArmour)
        || LenientNumber(model.SideArmour) != LenientNumber(entry.SideArmour)
        || LenientNumber(model.RearArmour) != LenientNumber(entry.RearArmour);
}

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
