/*
 * Works out what models, lines and whole squads cost from the comma fields of their weapon and
 * ability lines. Both SquadPoints overloads go through SquadTotal, which adds the squad-wide
 * abilities of the first line to each line's count times LineValue. OptionCost and SquadWideCost
 * split the abilities between them by IsSquadWide, so no ability of a line is counted in both.
 */
#include "PointsRule.h"

#include "Text.h"

#include <algorithm>

namespace evenmarch {

namespace {

std::int64_t SumOfField(const OptionalStringList& lines, int field)
{
    std::int64_t sum = 0;
    if (lines) {
        for (const std::string& line : *lines)
            sum += LenientNumber(FieldView(line, field));
    }
    return sum;
}

// The squad total over the first `lines` model lines, figuresOf(i) giving line i's count and points.
template <class FiguresOf>
std::int32_t SquadTotal(const std::vector<ModelRec>& models, std::size_t lines, FiguresOf figuresOf)
{
    // Without this, front() below would be undefined for a squad with no lines.
    if (models.empty())
        return 0;
    std::int64_t total = SquadWideCost(models.front());
    for (std::size_t i = 0; i < lines; ++i) {
        const LineFigures figures = figuresOf(i);
        // Widened before multiplying, so the product cannot overflow. A line of 5 models at 10
        // points with options of 3 adds 5 * 13 = 65; with squad-wide abilities of 20 the squad
        // costs 85.
        total += std::int64_t{figures.count} * LineValue(figures.points, models[i]);
    }
    return ClampToInt32(total);
}

} // namespace

bool IsSquadWide(const std::string& abilityLine)
{
    return FieldView(abilityLine, 4) == "1";
}

std::int32_t OptionCost(const ModelRec& model)
{
    std::int64_t cost = SumOfField(model.replaceWeapons, 2) + SumOfField(model.additionalWeapons, 2);
    if (model.specialAbilities) {
        for (const std::string& line : *model.specialAbilities) {
            if (!IsSquadWide(line))
                cost += LenientNumber(FieldView(line, 3));
        }
    }
    return ClampToInt32(cost);
}

std::int32_t SquadWideCost(const ModelRec& model)
{
    std::int64_t cost = 0;
    if (model.specialAbilities) {
        for (const std::string& line : *model.specialAbilities) {
            if (IsSquadWide(line))
                cost += LenientNumber(FieldView(line, 3));
        }
    }
    return ClampToInt32(cost);
}

std::int32_t LineValue(std::int32_t pointsPerModel, const ModelRec& model)
{
    return SaturatingAdd(pointsPerModel, OptionCost(model));
}

std::int32_t SquadPoints(const std::vector<ModelRec>& models, const std::vector<LineFigures>& figures)
{
    // The shorter of the two sets the bound: lines without figures add nothing, and figures
    // without a line are passed over.
    return SquadTotal(models, std::min(figures.size(), models.size()), [&](std::size_t i) { return figures[i]; });
}

// Read from the lines themselves, with no copy of their figures: every squad of an opened list
// is summed this way.
std::int32_t SquadPoints(const std::vector<ModelRec>& models)
{
    return SquadTotal(models, models.size(), [&](std::size_t i) {
        return LineFigures{models[i].count, models[i].points};
    });
}

std::int32_t SquadModelCount(const std::vector<ModelRec>& models)
{
    std::int64_t count = 0;
    for (const ModelRec& model : models)
        count += model.count;
    return ClampToInt32(count);
}

} // namespace evenmarch
