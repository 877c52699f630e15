#include "PointsRule.h"

#include "Text.h"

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

} // namespace

bool IsSquadWide(const std::string& abilityLine)
{
    return FieldView(abilityLine, 4) == "1";
}

std::int32_t OptionCost(const ModelRec& model)
{
    std::int64_t cost = SumOfField(model.ReplaceWeapons, 2) + SumOfField(model.AdditionalWeapons, 2);
    if (model.SpecialAbilities) {
        for (const std::string& line : *model.SpecialAbilities) {
            if (!IsSquadWide(line))
                cost += LenientNumber(FieldView(line, 3));
        }
    }
    return ClampToInt32(cost);
}

std::int32_t SquadWideCost(const ModelRec& model)
{
    std::int64_t cost = 0;
    if (model.SpecialAbilities) {
        for (const std::string& line : *model.SpecialAbilities) {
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
    if (models.empty())
        return 0;
    std::int64_t total = SquadWideCost(models.front());
    for (std::size_t i = 0; i < figures.size() && i < models.size(); ++i)
        total += std::int64_t{figures[i].count} * LineValue(figures[i].points, models[i]);
    return ClampToInt32(total);
}

std::int32_t SquadPoints(const std::vector<ModelRec>& models)
{
    std::vector<LineFigures> figures;
    figures.reserve(models.size());
    for (const ModelRec& model : models)
        figures.push_back({model.Count, model.Points});
    return SquadPoints(models, figures);
}

std::int32_t SquadModelCount(const std::vector<ModelRec>& models)
{
    std::int64_t count = 0;
    for (const ModelRec& model : models)
        count += model.Count;
    return ClampToInt32(count);
}

} // namespace evenmarch
