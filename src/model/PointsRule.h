#pragma once

#include "Records.h"

#include <cstdint>
#include <vector>

namespace evenmarch {

// The squad points rule, the program's only points arithmetic.
//
// A model line's option cost is what one of its models pays for its replace slots (field 2 of a
// slot line; a slot holding its default weapon costs nothing), additional weapons (field 2) and
// per-model abilities (field 3 of an ability line whose field 4 is not "1"). Squad-wide abilities
// (field 4 "1") are held by every line of the squad but paid once, from the first line.
// Sums are taken in 64 bits and saturate to 32 bits.

std::int32_t OptionCost(const ModelRec& model);

// The abilities of this line whose cost counts once per squad.
std::int32_t SquadWideCost(const ModelRec& model);

// Points of one model of the line with its weapons and per-model abilities.
std::int32_t LineValue(std::int32_t pointsPerModel, const ModelRec& model);

// A line's count and points of one model, where they are taken apart from the line: the squad
// editor reads them from its grid while they are being typed.
struct LineFigures {
    std::int32_t count;
    std::int32_t points;
};

// The squad total over the lines that have figures (figures[i] belongs to models[i]), plus the
// squad-wide abilities of the first line once.
std::int32_t SquadPoints(const std::vector<ModelRec>& models, const std::vector<LineFigures>& figures);

// The squad total from the lines' stored counts and points.
std::int32_t SquadPoints(const std::vector<ModelRec>& models);

// The sum of the lines' counts.
std::int32_t SquadModelCount(const std::vector<ModelRec>& models);

bool IsSquadWide(const std::string& abilityLine);

} // namespace evenmarch
