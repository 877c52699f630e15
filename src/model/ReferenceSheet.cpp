/*
 * Collects the names of the weapons and abilities that the given units carry and pairs each with
 * its description from the race. The names first go into two sets, which drop repeats and sort
 * them; Rows then looks up each name and splits its line into fields.
 */
#include "ReferenceSheet.h"

#include "Text.h"

#include <algorithm>
#include <set>

namespace evenmarch {

namespace {

struct NameOrder {
    bool operator()(const std::string& a, const std::string& b) const
    {
        // The byte order breaks ties, so names that differ only in case stay two entries of the
        // set and each gets its own lookup, which is exact.
        const int folded = CompareIgnoreCase(a, b);
        return folded != 0 ? folded < 0 : a < b;
    }
};
using NameSet = std::set<std::string, NameOrder>;

std::vector<ReferenceRow> Rows(const NameSet& names, const StringList& descriptions, std::size_t fieldCount)
{
    std::vector<ReferenceRow> rows;
    for (const std::string& name : names) {
        ReferenceRow row{name, {}};
        const std::string_view line = FindSpecLine(descriptions, name);
        // The last field runs to the end of the line: notes and texts keep their commas.
        std::size_t start = line.find(',');
        // With fieldCount 5, "Gun,24,4,5,Heavy,a, b" gives "24", "4", "5", "Heavy" and "a, b". A
        // line that ends early is filled up with empty fields, so a described row has fieldCount
        // of them; a name with no line gets none.
        for (std::size_t field = 0; !line.empty() && field < fieldCount; ++field) {
            const std::size_t begin = start == std::string_view::npos ? line.size() : start + 1;
            start = field + 1 < fieldCount ? line.find(',', begin) : std::string_view::npos;
            const std::size_t end = start == std::string_view::npos ? line.size() : start;
            row.fields.emplace_back(line.substr(begin, end - begin));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

ReferenceSheet CollectReferenceSheet(const Race& race, const std::vector<const UnitRec*>& units)
{
    NameSet weapons;
    NameSet abilities;
    const auto add = [](NameSet& names, std::string_view name) {
        if (!name.empty())
            names.emplace(name);
    };
    for (const UnitRec* unit : units) {
        for (const SquadRec& squad : unit->squads) {
            for (const ModelRec& model : squad.models) {
                if (model.standardWeapons) {
                    // A standard weapon's line is its name alone, while the slot and additional
                    // lines below hold the name in field 1 and abilities hold it in field 2.
                    for (const std::string& weapon : *model.standardWeapons)
                        add(weapons, weapon);
                }
                for (const OptionalStringList* list : {&model.replaceWeapons, &model.additionalWeapons}) {
                    if (*list) {
                        for (const std::string& line : **list)
                            add(weapons, FieldView(line, 1));
                    }
                }
                if (model.specialAbilities) {
                    for (const std::string& line : *model.specialAbilities)
                        add(abilities, FieldView(line, 2));
                }
            }
        }
    }
    return {Rows(weapons, race.weaponDescriptions, 5), Rows(abilities, race.abilityDescriptions, 1)};
}

} // namespace evenmarch
